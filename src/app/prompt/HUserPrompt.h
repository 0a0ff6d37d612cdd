#pragma once

#include <QString>

class QWidget;

// Every message box, file dialog and save-changes question of the program goes
// through the current prompt, so that tests can answer them without a modal box.
class HUserPrompt {
  public:
    enum class Icon { None, Error, Warning, Question, Information };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct FileRequest {
        QString filter;        // in the file dialog's form, "Name (*.a *.b)"
        QString defaultSuffix; // without the dot
        QString fileName;      // proposed name or start directory
        // With several filters ("A (*.a);;B (*.b)"): where a save dialog
        // writes the one chosen; untouched when the user chose none.
        QString* chosenFilter = nullptr;
    };

    HUserPrompt() = default;
    virtual ~HUserPrompt() = default;
    HUserPrompt(const HUserPrompt&) = delete;
    HUserPrompt& operator=(const HUserPrompt&) = delete;

    virtual Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons) = 0;
    // An empty result means the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString SaveFileName(QWidget* parent, const FileRequest& request) = 0;
    // Yes, No or Cancel to "save the changes to this document?".
    virtual Answer SaveChanges(QWidget* parent, const QString& documentPath) = 0;

    static HUserPrompt& Current();
    // Makes prompt the current one; nullptr returns to the real dialogs. The
    // caller keeps ownership and must outlive its use.
    static void Install(HUserPrompt* prompt);
};
