// The small value frame of a master page (its additional information) and the page's check
// boxes.
#include "masters/FrmSetup.h"

#include "common/DateEntry.h"
#include "core/App.h"
#include "core/Connections.h"
#include "platform/KeyCodes.h"

void FrmSetup::TxtSub_GotFocus(int index) { txtSub(index).SelectAll(); }

void FrmSetup::TxtSub_KeyPress(int index, int& keyAscii)
{
    if (keyAscii == KeyCodes::vbKeyReturn || (keyAscii == KeyCodes::vbKeyBack && txtSub(index).SelStart == 0))
        keyAscii = 0;
}

void FrmSetup::TxtSub_KeyDown(int index, int& keyCode, int shift)
{
    guarded([&] {
        iKeyDownCode = 0;
        const auto closeToDetail = [this] {
            FrameS.Visible = false;
            cmdF(2).SetFocus();
        };
        if (keyCode == KeyCodes::vbKeyReturn) {
            keyCode = 0;
            if (index + 1 < int(TxtSub.size())) {
                TxtSub[size_t(index + 1)].SetFocus();
                return;
            }
            if (Tag.contains(u"LedgerAccounts", Qt::CaseInsensitive) || Tag.contains(u"StockItems", Qt::CaseInsensitive))
                cmd(0).SetFocus();
            FrameS.Visible = false;
        } else if (keyCode == KeyCodes::vbKeyBack) {
            if (txtSub(index).SelStart != 0)
                return;
            keyCode = 0;
            if (index > 0)
                TxtSub[size_t(index - 1)].SetFocus();
            else
                closeToDetail();
        } else if (keyCode == KeyCodes::vbKeyEscape) {
            keyCode = 0;
            closeToDetail();
        } else {
            PressKey(keyCode, shift);
        }
    });
}

void FrmSetup::TxtSub_LostFocus(int index)
{
    FieldBox& field = txtSub(index);
    const QString text = field.Text.trimmed();
    if (text.isEmpty() || index >= int(TxtSub.size()))
        return;
    // The captions of the frame's fields are the AddFields captions the page laid out.
    const QString caption = index < int(LblS.size()) ? LblS[size_t(index)].Caption : QString();
    if (!caption.contains(u"Date ", Qt::CaseInsensitive))
        return;
    const Session& s = m_app.session;
    const QDate reference = s.WorkingDate.isValid() ? s.WorkingDate : QDate::currentDate();
    field.Text = Modulemetro::ParseDateEntry(text, reference, false, s.FYFrom, s.FYTo)
                     .toString(QStringLiteral("dd-MM-yyyy"));
    emit changed();
}

void FrmSetup::Chk_Click(int index)
{
    guarded([&] {
        CheckField& box = chk(index);
        const QString caption = Caption();
        const Session& s = m_app.session;
        if (caption.contains(u"Additional Info.", Qt::CaseInsensitive)) {
            if (!box.Ticked())
                AddInfoUnchecked(index);
            return;
        }
        if (Tag.contains(u"StockItems", Qt::CaseInsensitive)) {
            if (index == 2) {
                const int last = int(TxtSet.size()) - 1;
                if (box.Ticked()) {
                    chk(3).Visible = s.UseBatch || chk(3).Visible;
                    if (s.UseMfgExpiryDates) {
                        chk(4).Visible = true;
                        chk(5).Visible = true;
                    }
                    if (iOpeningBaseField >= 1 && iOpeningBaseField < int(Lbl.size())) {
                        lbl(iOpeningBaseField).Visible = true;
                        for (int i = iOpeningBaseField + 1; i <= iOpeningBaseField + 5; ++i) {
                            if (i == iOpeningBaseField + 1 && !s.UsePkt)
                                continue;
                            lbl(i).Visible = true;
                            txtSet(i).Enabled = true;
                            txtSet(i).Visible = true;
                        }
                    }
                } else {
                    for (int i : {3, 4, 5})
                        chk(i).Visible = false;
                    if (iOpeningBaseField > 0) {
                        lbl(iOpeningBaseField).Visible = false;
                        for (int i = iOpeningBaseField + 1; i <= last; ++i) {
                            lbl(i).Visible = false;
                            txtSet(i).Enabled = false;
                            txtSet(i).Visible = false;
                        }
                    }
                    Frame1.Enabled = true;
                    FrameMSF.Visible = false;
                }
            } else if (index == 3) {
                for (int i : {4, 5}) {
                    if (!box.Ticked() && chk(i).Value != 0) {
                        chk(i).Value = 0;
                        Chk_Click(i);
                    }
                    chk(i).Enabled = box.Ticked();
                }
            }
            return;
        }
        if (caption.contains(u"Bill Sundry", Qt::CaseInsensitive)) {
            if (index > 3)
                return;
            const int other = index ^ 1;
            const int account = index < 2 ? 5 : 6;
            if (box.Ticked()) {
                if (chk(other).Value != 0) {
                    chk(other).Value = 0;
                    Chk_Click(other);
                }
                txtSet(account).Text.clear();
                txtSet(account).Enabled = false;
                lbl(account).Enabled = false;
            } else if (!chk(other).Ticked()) {
                txtSet(account).Enabled = true;
                lbl(account).Enabled = true;
            }
            return;
        }
        if (Tag.contains(u"LedgerAccounts", Qt::CaseInsensitive)) {
            if (index == 0) {
                if (box.Ticked()) {
                    txtSet(box.Tag.toInt()).Enabled = true;
                    cmdF(0).Enabled = true;
                    cmdF(0).Visible = true;
                } else {
                    cmdF(0).Enabled = false;
                    cmdF(0).Visible = false;
                    if (chk(1).Value != 0) {
                        chk(1).Value = 0;
                        Chk_Click(1);
                    }
                }
            } else if (index == 1) {
                cmdF(1).Enabled = box.Ticked();
                cmdF(1).Visible = box.Ticked();
            }
            return;
        }
        if (caption.contains(u"Bill Of Material", Qt::CaseInsensitive)) {
            if (index != 0 || !box.Ticked())
                return;
            if (RecordKey != 0) {
                m_app.ui.Beep();
                return;
            }
            Grid& lines = CMSF[0].grid;
            lines.setColWidth(0, 0);
            lines.setRows(lines.FixedRows() + 1);
            lines.setTextMatrix(lines.FixedRows(), 0, QString());
            return;
        }
        if (caption == u"Features")
            FeatureChecked(index);
    });
}

void FrmSetup::Chk_GotFocus(int index) { chk(index).BackColor = chk(index).MaskColor; }

void FrmSetup::Chk_LostFocus(int index) { chk(index).BackColor = Frame1.BackColor; }

void FrmSetup::Chk_KeyDown(int index, int& keyCode, int shift)
{
    (void)index;
    guarded([&] {
        switch (keyCode) {
        case KeyCodes::vbKeyReturn:
        case KeyCodes::vbKeyBack:
            emit moveFocus(keyCode == KeyCodes::vbKeyReturn);
            keyCode = 0;
            break;
        case KeyCodes::vbKeyF(2):
            PressKey(keyCode, shift);
            break;
        case KeyCodes::vbKeyEscape: {
            keyCode = 0;
            if (Caption() == u"Features") {
                CloseWindow();
                return;
            }
            const QString page = Frame1.Tag;
            if (page.contains(u"Select", Qt::CaseInsensitive))
                returnToOptionsMenu(Caption());
            else if (page.contains(u"Reports", Qt::CaseInsensitive)) {
                InitSelPop(QStringLiteral("Printing"), false);
                Frame1.Visible = false;
            } else if (page.contains(u"Additional info", Qt::CaseInsensitive))
                returnToOptionsMenu(QStringLiteral("Additional Info."));
            else
                PressKey(KeyCodes::vbKeyEscape, shift);
            break;
        }
        default:
            break;
        }
    });
}
