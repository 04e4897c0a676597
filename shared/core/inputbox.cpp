#include "shared/core/inputbox.h"

#include "shared/core/hangul/hangultextbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace suite {

InputBox::InputBox(const QString& prompt, const QString& title, const QString& initial, QWidget* parent)
    : QDialog(parent),
      label_(new QLabel(prompt, this)),
      field_(new HangulTextBox(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowStaysOnTopHint);  // as the message boxes: above the game's windows
    label_->setTextFormat(Qt::PlainText);     // a name or prompt with '<' is shown as it is
    label_->setBuddy(field_);
    field_->setCp949Only(true);
    field_->setText(initial);
    field_->selectAll();  // typing replaces the suggestion
    field_->setFocus();
    // Enter in the field goes to the default button.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(buttons_);
}

QString InputBox::getText(const QString& prompt, const QString& title, const QString& initial)
{
    InputBox box(prompt, title, initial);
    return box.exec() == QDialog::Accepted ? box.text() : QString();
}

QString InputBox::text() const
{
    return field_->text();
}

}  // namespace suite
