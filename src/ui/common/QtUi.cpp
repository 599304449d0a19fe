#include "ui/common/QtUi.h"

#include "platform/report/ReportDocument.h"
#include "ui/common/ReportPrinter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QStatusBar>
#include <QUrl>

#include <memory>

namespace {

QMessageBox::Icon boxIcon(Ui::Icon icon)
{
    switch (icon) {
    case Ui::Icon::Information: return QMessageBox::Information;
    case Ui::Icon::Exclamation: return QMessageBox::Warning;
    case Ui::Icon::Critical: return QMessageBox::Critical;
    case Ui::Icon::Question: return QMessageBox::Question;
    case Ui::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton boxButton(Ui::Answer answer)
{
    switch (answer) {
    case Ui::Answer::Ok: return QMessageBox::Ok;
    case Ui::Answer::Cancel: return QMessageBox::Cancel;
    case Ui::Answer::Yes: return QMessageBox::Yes;
    case Ui::Answer::No: return QMessageBox::No;
    case Ui::Answer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons boxButtons(Ui::Buttons buttons)
{
    switch (buttons) {
    case Ui::Buttons::Ok: return QMessageBox::Ok;
    case Ui::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Ui::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Ui::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Ui::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

} // namespace

QtUi::QtUi(QWidget* dialogParent)
    : m_parent(dialogParent)
{
}

void QtUi::attachMainWindow(QWidget* window, QStatusBar* statusBar, QVector<QLabel*> panels,
                            QProgressBar* progressBar)
{
    m_parent = window;
    m_statusBar = statusBar;
    m_panels.clear();
    for (QLabel* p : panels)
        m_panels << p;
    m_progress = progressBar;
}

QString QtUi::titleOr(const QString& title) const
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

void QtUi::Message(const QString& text, Icon icon, const QString& title)
{
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok, m_parent);
    box.exec();
}

Ui::Answer QtUi::Ask(const QString& text, Buttons buttons, Answer defaultAnswer, Icon icon,
                     const QString& title)
{
    QMessageBox box(boxIcon(icon), titleOr(title), text, boxButtons(buttons), m_parent);
    box.setDefaultButton(boxButton(defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtUi::InputText(const QString& prompt, const QString& title,
                                       const QString& defaultText, bool secret)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, titleOr(title), prompt,
                                               secret ? QLineEdit::Password : QLineEdit::Normal,
                                               defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtUi::ChooseOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, title, folder, filter);
}

QString QtUi::ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, title, suggestedPath, filter);
}

QString QtUi::ChooseFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(m_parent, title, folder);
}

bool QtUi::OpenExternally(const QString& pathOrUrl)
{
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl)
                                                   : QUrl::fromUserInput(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

void QtUi::Beep()
{
    QApplication::beep();
}

void QtUi::SetBusy(bool busy)
{
    if (busy) {
        if (m_busyDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busyDepth > 0) {
        if (--m_busyDepth == 0)
            QApplication::restoreOverrideCursor();
    }
}

void QtUi::ShowStatusBar(bool visible)
{
    if (m_statusBar)
        m_statusBar->setVisible(visible);
}

void QtUi::SetStatusText(const QString& text, int panel)
{
    if (panel >= 0 && panel < m_panels.size() && m_panels[panel]) {
        m_panels[panel]->setText(text);
        // Long work runs on this thread; let the text show before it goes on.
        m_panels[panel]->repaint();
    }
}

void QtUi::ShowProgress(int minimum, int maximum)
{
    if (!m_progress)
        return;
    m_progress->setRange(minimum, maximum);
    m_progress->setValue(minimum);
    m_progress->show();
}

void QtUi::SetProgress(int value)
{
    if (!m_progress)
        return;
    m_progress->setValue(value);
    m_progress->repaint();
}

void QtUi::HideProgress()
{
    if (m_progress)
        m_progress->hide();
}

bool QtUi::PreviewReport(const ReportDocument& report, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPrinter::prepare(printer, report);
    std::unique_ptr<QPrintPreviewDialog> dialog(ReportPrinter::previewDialog(printer, report, title, m_parent));
    dialog->exec();
    return true;
}

bool QtUi::PrintReport(const ReportDocument& report)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPrinter::prepare(printer, report);
    if (!printer.isValid()) {
        Message(QStringLiteral("No printer is installed to print the report on."), Icon::Exclamation, {});
        return false;
    }
    if (!ReportPrinter::print(printer, report)) {
        Message(QStringLiteral("The report could not be sent to the printer %1.").arg(printer.printerName()),
                Icon::Exclamation, {});
        return false;
    }
    return true;
}

void QtUi::ShowForm(FormModel& form, bool modal)
{
    m_forms.show(form, modal, m_parent);
}

void QtUi::HideForm(FormModel& form)
{
    m_forms.hide(form);
}

void QtUi::CloseForm(FormModel& form)
{
    m_forms.close(form);
}

void QtUi::BringToFront(FormModel& form)
{
    m_forms.bringToFront(form);
}
