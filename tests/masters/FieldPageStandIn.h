#pragma once

#include "masters/FrmSetup.h"

// A small master page laid out as every master's page is: a title, fields one under the
// other, a look-up list under the field it serves (its keys in ItemData), a date field, a
// check box, a computed field and the Save button. Fields: 1 "Code*", 2 "Name", 3 "Group"
// (list 0), 4 "Date :" (a date field), 5 "Sale Price", 6 "Twice :" (computed "= i5 * 2").
inline void layOutFieldPage(FrmSetup& w, const QString& tag, const QList<std::pair<QString, qint32>>& groups)
{
    w.HideAllFrames();
    w.Tag = tag;
    w.Frame1.Visible = true;
    w.Frame1.Caption = QStringLiteral("Create");
    w.Frame1.Move(0, 0, 6000, 3200);
    w.lbl(0).Caption = QStringLiteral("Stand-in");
    w.txtSet(0).Visible = false;
    const QStringList captions{"", "Code*", "Name", "Group", "Date :", "Sale Price", "Twice :"};
    const QStringList links{"", "ItemCode", "Items", "GrID", "", "SalPrice", "Twice"};
    for (int i = 1; i < captions.size(); ++i) {
        w.lbl(i).Caption = captions[i];
        w.lbl(i).Move(150, 120 + 400 * i, 1500, 285);
        w.txtSet(i).Move(1800, 120 + 400 * i, 2500, 285);
    }
    w.lbl(3).Tag = QStringLiteral("0");
    ListBox& list = w.lst(0);
    list.Tag = QStringLiteral("3");
    list.Clear();
    for (const auto& [name, key] : groups)
        list.AddItemWithData(name, key);
    list.Move(1950, 120 + 1200 + 285, 2500, 712);
    list.Visible = false;
    w.lbl(4).Tag = QStringLiteral("date");
    w.txtSet(6).Enabled = false;
    w.FieldLinks = links;
    w.FieldCaptions = QStringList{"", "", "", "", "", "", "= i5 * 2"};
    w.chk(0).Caption = QStringLiteral("Sale Item");
    w.chk(0).Move(1800, 3000, 1500, 285);
    w.Frame1.Height = 3600;
    w.FrameBtn.Visible = true;
    w.cmd(0).Set(Command::Save);
    w.setCaption(QStringLiteral("Stand-in"));
    w.txtSet(1).SetFocus();
}
