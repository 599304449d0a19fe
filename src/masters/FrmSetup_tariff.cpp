// The tariff heading page: an entry page only. The window neither stores, lists nor opens a
// heading from it; headings reach the Tariff table through the copy of masters from another
// company (Modulemetro::SaveMasterTariffHeading).
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "core/App.h"

void FrmSetup::Tariff_Init(const QString& mode)
{
    const QList<qint16> order = FieldOrder;
    minorPageBegin(mode, QStringLiteral("Tariff Heading"), 0.5);
    // This page moves through the fields in the order the window already had.
    FieldOrder = order;
    FieldBox& key = txtSet(0);
    key.Move(int(Frame1.Width * 0.3), key.Top, int(Frame1.Width * 0.45), key.Height);
    minorField(1, QStringLiteral("Tariff Heading*:"));
    minorField(2, QStringLiteral("Tariff No.* :"));
    minorField(3, QStringLiteral("Rate Of Duty (%) :"), int(key.Width * 0.3));
    minorField(4, QStringLiteral("Rate Of Cess (%):"), int(key.Width * 0.3));
    minorField(5, QStringLiteral("Supplier :"), int(key.Width * 1.5));
    ListBox& suppliers = lst(0);
    suppliers.Clear();
    // Creditors, deactivated ones too.
    ClassPop(m_app).PopAccount(suppliers, {10}, 0);
    const FieldBox& supplier = txtSet(5);
    suppliers.ZOrder();
    suppliers.Move(supplier.Left + 300, txtSet(3).Top, supplier.Width - 200, supplier.Height * 4);
    suppliers.Visible = false;
    lbl(5).Tag = QStringLiteral("0");
    suppliers.Tag = QStringLiteral("5");
    CMSF[0].grid.setTag(QString());
    minorPageEnd(450);
}
