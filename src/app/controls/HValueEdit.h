#pragma once

#include "params/EditFormat.h"

#include <QLineEdit>
#include <string>

class QColor;

// An edit box run by an EditFormat. It drops typed characters its filter
// does not accept, takes the typed text into its committed state (a stored
// number or a raw text) on Enter, and shows that state again in its format.
// Escape brings back the text it showed last. It never touches the image:
// pages copy values in and out.
class HValueEdit : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HValueEdit)

  public:
    explicit HValueEdit(QWidget* parent = nullptr);
    ~HValueEdit() override;

    void SetFormat(const EditFormat& format);
    EditFormat GetFormat() const { return m_format; }

    // For text boxes: keeps the text and shows it formatted.
    void SetRawText(const std::string& text);
    const std::string& GetRawText() const { return m_rawText; }
    // For number boxes: clamps, keeps and shows the number.
    void SetNumber(double number);
    double GetNumber() const { return m_number; }
    // The text the box itself wrote last.
    QString GetShownText() const;

    // Take the typed text in; the box calls them at its commit points.
    virtual void CommitNumber();
    virtual void CommitText();

    void SetTextColor(const QColor& color);
    QColor GetTextColor() const;
    void SetBackgroundColor(const QColor& color);
    QColor GetBackgroundColor() const;
    // Letters typed or pasted appear in upper case.
    void SetUpperCase(bool upperCase);
    bool IsUpperCase() const { return m_upperCase; }

  signals:
    // The box has taken the typed text into its committed state.
    void committed();
    // The filter dropped these printable characters of what the user put in.
    void charactersDropped(const QString& dropped);

  protected:
    // Decides filters 6 and above; this box accepts everything.
    virtual bool FilterChar(QChar ch) const;
    virtual double ClampValue(double number) const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Pasted and dropped text passes the filter as typing does.
    void dropEvent(QDropEvent* event) override;

    // A commit point: commits by the format's kind and announces it.
    void Commit();
    const EditFormat& Format() const { return m_format; }
    // The box text as the radio's 8-bit characters.
    std::string BoxText() const;
    // The box text cut at the suffix, kept as the shown text.
    std::string TakeBoxText();

  private:
    bool Accepts(QChar ch) const;
    // What the filter keeps of `typed`; tells what it drops.
    QString Filtered(const QString& typed);
    // What of a text the box takes in: filtered, and in upper case where asked.
    QString Admitted(const QString& text);
    void Show(const std::string& text);
    // Filters and raises the case of what the user put in by any means.
    void OnTextEdited(const QString& text);

    EditFormat m_format;
    std::string m_rawText;
    std::string m_shownText;
    double m_number = 0;
    bool m_upperCase = false;
    // The text before the user's latest edit.
    QString m_lastText;
};
