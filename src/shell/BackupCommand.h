#pragma once

class MDI;
class Ui;
struct Session;

// The "Backup" label of the main window's top strip: backs the open company's database up
// at once into the company's backup folder and says where it went.
class BackupCommand final {
public:
    BackupCommand(Session& session, MDI& mdi, Ui& ui) : m_session(session), m_mdi(mdi), m_ui(ui) {}

    void lblBackup_Click();

private:
    Session& m_session;
    MDI& m_mdi;
    Ui& m_ui;
};
