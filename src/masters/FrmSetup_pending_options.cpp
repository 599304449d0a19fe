// Stands in for the check-box handler of the field handlers until they join this branch:
// only the branches of the Features and additional-field pages.
#include "masters/FrmSetup.h"

void FrmSetup::Chk_Click(int index)
{
    guarded([&] {
        if (index < 0 || index >= int(Chk.size()))
            return;
        if (Caption() == u"Features")
            FeatureChecked(index);
        else if (Caption().contains(QStringLiteral("Additional Info."), Qt::CaseInsensitive) && !Chk[size_t(index)].Value)
            AddInfoUnchecked(index);
    });
}
