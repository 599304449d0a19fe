#pragma once

#include "platform/FormModel.h"

// The program's about window, opened modally from the banner's "About".
class frmAbout final : public FormModel {
    Q_OBJECT

public:
    frmAbout();

    QString ProductName() const { return QStringLiteral("VeltoERP"); }
    QString Description() const;
    // The version the program was built as; empty when it was not given one.
    QString Version() const;
};
