#pragma once

#include <QString>

// Passwords of program users are kept only as salted Argon2id hashes: what is stored can
// check a typed password but never gives it back.
namespace PasswordHash {

// The stored form of a password ("$argon2id$..."). An empty password is hashed like any
// other, so a user without a password is still a deliberate state.
QString hash(const QString& password);
// True when `password` is the one `stored` was made from. A stored value that is no hash
// (empty, or damaged) matches nothing.
bool verify(const QString& stored, const QString& password);
bool isHash(const QString& stored);

} // namespace PasswordHash
