#include "prompt/HQtUserPrompt.h"

#include "prompt/HMessageView.h"
#include "prompt/HScreenFit.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>

const QString HQtUserPrompt::kCaption = QStringLiteral("PL46Win");

namespace {

// A longer message (a list of differences or of refused rows) is shown in a
// view that scrolls, so that its window and buttons stay on the screen.
constexpr int kShownLines = 8;
// Beside the caption, a title bar holds an icon and three buttons; a box
// narrower than that cuts its own title.
constexpr int kTitleBarButtonsRoom = 160;

// Whether a message box would show the text whole on the screen: a box
// wraps its text at half the screen's width (at most 420 pixels, less its
// icon and margins), and its buttons and margins take about six lines more.
bool FitsInABox(const QString& text, QWidget* parent) {
    constexpr int kIconAndMargins = 90;
    QLabel probe(text, parent, Qt::Window);
    probe.setWordWrap(true);
    const int wrapAt = std::min(HScreenFit::Room(&probe).width() / 2, 420) - kIconAndMargins;
    const int height =
        probe.heightForWidth(std::max(wrapAt, 1)) + 6 * probe.fontMetrics().lineSpacing();
    return height <= HScreenFit::MostFor(&probe).height();
}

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
    if (shown.count(QLatin1Char('\n')) > kShownLines || !FitsInABox(shown, parent)) {
        HMessageView view(BoxIcon(icon), kCaption, shown,
                          QDialogButtonBox::StandardButtons(BoxButtons(buttons).toInt()), parent);
        return FromBox(view.exec());
    }
    QMessageBox box(BoxIcon(icon), kCaption, shown, BoxButtons(buttons), parent);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int title = box.fontMetrics().horizontalAdvance(kCaption) + kTitleBarButtonsRoom;
        grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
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
