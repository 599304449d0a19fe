#pragma once

#include <QString>

// The settings of this installation that the program's text leaves to whoever installs it,
// kept per user under "Brelvok" in the section "Settings". None has a built-in secret: the
// two passwords are empty until an administrator sets them, and are kept sealed
// (SecretBox), never in the clear.
namespace InstallationSettings {

// The server password of the default server login and of the super-user "SA". Empty means
// there is no super-user and no default server login.
QString DefaultServerPassword();
void setDefaultServerPassword(const QString& password);

// The password of the local database files. The embedded engine's files carry none, so it is
// kept for the day they do.
QString LocalDatabasePassword();
void setLocalDatabasePassword(const QString& password);

// The workgroup user of local database files; "Admin" unless set.
QString WorkgroupUser();
void setWorkgroupUser(const QString& user);

// The file name (without extension) of the remote-support tool in the data folder.
QString SupportToolName();
void setSupportToolName(const QString& name);

// The product's web site and the address the program's files are downloaded from; empty
// until set, and nothing is fetched or opened while they are.
QString ProductWebSite();
void setProductWebSite(const QString& address);
QString DownloadAddress();
void setDownloadAddress(const QString& address);

// The publisher's public key (Ed25519, base64 of its 32 bytes) that a new program file must
// be signed with before it replaces the running one; its signature lies beside it, under its
// name followed by ".sig". Empty: no update is installed. It is kept here, never in a company
// database, which every operator's server login can write.
QString UpdatePublicKey();
void setUpdatePublicKey(const QString& key);

// The file of the installation's key, which seals the secrets every operator must read
// (SecretBox::Key::Installation); empty: the default place beside the operator's own key,
// which serves an installation of one operator. Where several operators share the
// databases, every one of them names the same key file, readable by their group; set in the
// system-wide settings file, it serves every user of the computer.
QString InstallationKeyFile();
void setInstallationKeyFile(const QString& path);

} // namespace InstallationSettings
