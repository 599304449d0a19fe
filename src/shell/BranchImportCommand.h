#pragma once

#include <QString>

#include <functional>

class MDI;
class QFileInfo;
class Ui;
struct Session;

// Takes in the vouchers of one synchronised voucher type (its `DefCode`): from the branch
// packet file at `path`, named `name`, or, with an empty path, from the source company
// database that the type's key `name` names. True when they were taken in; refusals are
// shown by the importer itself.
using BranchPacketImporter = std::function<bool(const QString& path, const QString& name, int defCode)>;

// The refresh picture of the main window's top strip. While branch data wait (its tag is
// "1", set when the company was opened) a click takes in the packets of the sync-in folder
// for every synchronised voucher type, marks each packet taken in by renaming it "D_" + its
// name, and puts the picture back to idle. Packets that were refused keep their names and
// wait for the next run.
//
// Zipped packets (`_Config` 77 ".ZIP") lie in the sync-in folder and its direct sub-folders
// and hold "<name>.mdb" beside their "<name>.zip"; plain ones lie in the direct sub-folders
// only. A packet's name begins with the type's key, exactly as written.
class BranchImportCommand final {
public:
    BranchImportCommand(Session& session, MDI& mdi, Ui& ui, BranchPacketImporter importer);

    void ImgRefresh_Click();

private:
    void takeZipPackets(const QString& folder, const QString& key, int defCode, const QString& workFolder);
    void takeMdbPackets(const QString& folder, const QString& key, int defCode);
    bool import(const QString& path, const QString& name, int defCode);
    void markTakenIn(const QFileInfo& packet);

    Session& m_session;
    MDI& m_mdi;
    Ui& m_ui;
    BranchPacketImporter m_importer;
};
