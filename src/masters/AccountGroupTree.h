#pragma once

#include <QString>

#include <optional>

class Db;

// The account-group tree as the reports walk it: a group lies under its Act_Father, carries its
// parent's Father (the class heading its branch), its parent's Matrix + 3, and its parent's
// Acct_type unless it defines a type of its own (Acct_type = its own GrCode). A group is moved
// here with everything below it brought in line, in the caller's transaction.
class AccountGroupTree final {
public:
    struct Group {
        qint32 code = 0;
        QString name;
        qint32 father = 0;
        qint32 actFather = 0;
        qint32 matrix = 0;
        qint32 acctType = 0;

        bool definesType() const { return acctType == code; }
    };

    explicit AccountGroupTree(const Db& db) : m_db(db) {}

    std::optional<Group> read(qint32 code) const;
    // True when `candidate` is `root` or lies somewhere below it: putting `root` under it would
    // make the group its own ancestor.
    bool isWithin(qint32 candidate, qint32 root) const;
    // Writes `group`'s new name and place under `parent`, then every group below it and the
    // accounts of each changed group again from their parents, so that no reader finds a
    // sub-group or an account of the old branch.
    void move(const Group& group, const QString& name, const Group& parent) const;

private:
    const Db& m_db;  // the caller keeps the connection for the tree's life
};
