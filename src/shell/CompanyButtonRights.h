#pragma once

#include <QString>

class Db;
class Ui;

// Who may use the company buttons of the company selection, by his group in the chosen
// company's own user table: group 4 may edit the company; group 5 and every group from 8 up
// may also add and delete companies and use the utilities; the other groups none of these.
// The buttons show by these rules, and each command asks them again before it changes
// anything, since a hidden button is no guard.
namespace CompanyButtonRights {

bool MayEdit(int group);
bool MayAddDeleteAndUseUtilities(int group);

// The user's group in the company database; -1 when he has no row there.
int UserGroup(const Db& company, const QString& userName);

// "Permission Denied!", as every refused command says it.
void Refuse(Ui& ui);

} // namespace CompanyButtonRights
