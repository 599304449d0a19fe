// Stand-ins for the option pages' branches of the field handlers until those pages join.
#include "masters/FrmSetup.h"

void FrmSetup::setCurDate(const QString& typed) { (void)typed; }
bool FrmSetup::ProcessPeriodEntry(int index)
{
    (void)index;
    return false;
}
bool FrmSetup::ProcessAddInfoEntry(int index)
{
    (void)index;
    return false;
}
void FrmSetup::FeatureChecked(int index) { (void)index; }
void FrmSetup::AddInfoUnchecked(int index) { (void)index; }
