#pragma once

#include <QString>

#include <optional>

// Secrets the program must read back (server and service passwords) are stored encrypted
// with a key kept in a file only the user can read. A stored secret reads "box1:" followed
// by base64 of the nonce and the sealed text.
namespace SecretBox {

QString seal(const QString& secret);
// The secret, or nullopt when the text is not a sealed secret or was sealed with another key.
std::optional<QString> open(const QString& sealed);
bool isSealed(const QString& text);

// Where the key lives (made with owner-only permissions on first use). Tests point it at
// their own folder.
QString keyFile();
void setKeyFile(const QString& path);

} // namespace SecretBox
