#include "prompt/HQtUserPrompt.h"

#include <QFileDialog>
#include <QMessageBox>

const QString HQtUserPrompt::kCaption = QStringLiteral("PL46Win");

namespace {

// A longer message (a list of differences or of refused rows) shows its start
// and its last line, and the whole text under Show Details, so that the box
// and its buttons stay on the screen.
constexpr int kShownLines = 8;

QMessageBox::Icon BoxIcon(HUserPrompt::Icon icon) {
    switch (icon) {
    case HUserPrompt::Icon::Error:
        return QMessageBox::Critical;
    case HUserPrompt::Icon::Warning:
        return QMessageBox::Warning;
    case HUserPrompt::Icon::Question:
        return QMessageBox::Question;
    case HUserPrompt::Icon::Information:
        return QMessageBox::Information;
    case HUserPrompt::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(HUserPrompt::Buttons buttons) {
    switch (buttons) {
    case HUserPrompt::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case HUserPrompt::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case HUserPrompt::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

HUserPrompt::Answer FromBox(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return HUserPrompt::Answer::Yes;
    case QMessageBox::No:
        return HUserPrompt::Answer::No;
    case QMessageBox::Ok:
        return HUserPrompt::Answer::Ok;
    default:
        return HUserPrompt::Answer::Cancel;
    }
}

} // namespace

HUserPrompt::Answer HQtUserPrompt::Message(QWidget* parent, const QString& text, Icon icon,
                                           Buttons buttons) {
    // Texts keep the line breaks of the original string table.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(BoxIcon(icon), kCaption, shown, BoxButtons(buttons), parent);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    if (lines.size() > kShownLines + 1) {
        // The last line often says what to do next.
        box.setText(lines.mid(0, kShownLines).join(QLatin1Char('\n')) +
                    QStringLiteral("\n... %1 more lines: Show Details lists them all ...\n")
                        .arg(lines.size() - kShownLines - 1) +
                    lines.constLast());
        box.setDetailedText(shown);
    }
    return FromBox(box.exec());
}

QString HQtUserPrompt::OpenFileName(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, QString(), request.fileName, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString HQtUserPrompt::SaveFileName(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, QString(), request.fileName, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    if (request.chosenFilter != nullptr) {
        *request.chosenFilter = dialog.selectedNameFilter();
    }
    return dialog.selectedFiles().constFirst();
}

HUserPrompt::Answer HQtUserPrompt::SaveChanges(QWidget* parent, const QString& documentPath) {
    return Message(parent, QStringLiteral("Save changes to %1?").arg(documentPath), Icon::Warning,
                   Buttons::YesNoCancel);
}
