/*
 * Builds the fixed-size About box: centred labels for the version line, the model line, the
 * region, the maker and the legal notice, stacked above one centred Ok button. F1 in the box asks
 * for its own help context, while other keys keep the dialog's usual handling.
 */
#include "shell/AboutDialog.h"

#include "log/VersionInfo.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Help requests of the about box carry its own context number as data.
constexpr int kAboutHelpContext = 0x20000 + 165;

// The label is owned by parent and centred both horizontally and vertically.
QLabel* CentredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFont CourierFont(int points) {
    QFont font(QStringLiteral("Courier New"), points);
    // Where Courier New is missing, another fixed-pitch face stands in.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

// m_version is kept so that ShownVersionLine returns exactly what the box displays.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), m_version(CentredLabel(VersionLine(), this)) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("About"));

    m_version->setObjectName(QStringLiteral("versionLine"));
    m_version->setFont(CourierFont(24));
    QLabel* model = CentredLabel(QStringLiteral("KH250S/350S Programming Software"), this);
    model->setFont(CourierFont(10));
    QLabel* maker = CentredLabel(QStringLiteral("Kestrel Harbour\n"
                                                "Marine Electronics Division\n"
                                                "4 Chandlers Quay\n"
                                                "Port Kestrel, ME 04101"),
                                 this);
    QLabel* legal =
        CentredLabel(QStringLiteral("Copyright (C) Kestrel Harbour. All rights reserved.\n"
                                    "Copying without permission is prohibited."),
                     this);
    QLabel* region = CentredLabel(QStringLiteral("USA"), this);
    region->setFont(CourierFont(15));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->addWidget(m_version);
    layout->addWidget(model);
    layout->addSpacing(6);
    layout->addWidget(region);
    layout->addSpacing(6);
    layout->addWidget(maker);
    layout->addWidget(legal);
    layout->addWidget(buttons);
    // SetFixedSize fixes the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

AboutDialog::~AboutDialog() = default;

// The version is read as Latin-1 and placed between "Ver" and "w", so "2.1" would show as "PL46
// Ver2.1w".
QString AboutDialog::VersionLine() {
    return QStringLiteral("PL46 Ver%1w").arg(QString::fromLatin1(VersionInfo::kProgramVersion));
}

QString AboutDialog::ShownVersionLine() const {
    return m_version->text();
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // Only a bare F1 is taken here. Shift+F1 and every other key reach QDialog, which handles Esc
    // and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HHelpRequest::Contents(kAboutHelpContext));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
