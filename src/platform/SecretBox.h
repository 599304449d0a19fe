#pragma once

#include <QString>

#include <optional>

// Secrets the program must read back (server and service passwords and keys) are stored
// encrypted. Two keys seal them:
// - the operator's own, in a file only he can read: for what is his alone (the secrets in
//   his settings, his server list, the session's server password);
// - the installation's, in a file the group of the program's users can read, whose place is
//   a setting: for secrets in the databases that every operator must read (a company's own
//   server password, FinanceYear.sPwd; the SMS gateway key, CInfo.KName).
// A stored secret reads "box1:" (the operator's key) or "ibox1:" (the installation's key),
// followed by base64 of the nonce and the sealed text; opening picks the key by that mark.
namespace SecretBox {

enum class Key { Operator, Installation };

// Seals with the key named; a key that has no file yet is made.
QString seal(const QString& secret, Key key = Key::Operator);
// The secret, or nullopt when the text is not a sealed secret, was sealed with another key,
// or its key is not on this computer.
std::optional<QString> open(const QString& sealed);
bool isSealed(const QString& text);

// Where the operator's key lives (made readable by him alone on first use). Tests point it
// at their own folder.
QString keyFile();
void setKeyFile(const QString& path);

// Where the installation's key lives: by default beside the operator's; an installation of
// several operators names a file of its own, which the program makes readable by its owner's
// group (0640) when it is not there yet.
QString installationKeyFile();
void setInstallationKeyFile(const QString& path);

} // namespace SecretBox
