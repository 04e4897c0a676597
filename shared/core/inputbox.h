#pragma once
#include <QDialog>

class QDialogButtonBox;
class QLabel;

namespace suite {

class HangulTextBox;

// The input box: a prompt, a one-line field that types Hangul without a system input method,
// 확인 and 취소. Enter is 확인; Escape or closing the window is 취소. The field takes only what
// code page 949 can store, as the names it asks for go to CP949 files.
class InputBox : public QDialog {
    Q_OBJECT
public:
    InputBox(const QString& prompt, const QString& title, const QString& initial = {}, QWidget* parent = nullptr);

    // Runs the box modally: the typed text, or an empty string when cancelled.
    static QString getText(const QString& prompt, const QString& title, const QString& initial = {});

    QString text() const;

    QLabel* label() const { return label_; }
    HangulTextBox* field() const { return field_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    QLabel* label_;
    HangulTextBox* field_;
    QDialogButtonBox* buttons_;
};

}  // namespace suite
