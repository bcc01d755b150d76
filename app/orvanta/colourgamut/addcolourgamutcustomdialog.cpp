/*
 * Builds the naming dialog in code and guards its confirmation. The base dialog's own buttons are
 * hidden, and two new ones in its button row lead to accept() and reject(). The names in use must
 * be handed over before the user confirms, because accept() compares the input with that list and
 * closes the dialog when the name passes. The caller then reads the name from the line edit.
 */
#include "colourgamut/addcolourgamutcustomdialog.h"

#include "custommessagebox.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLabel *splitLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setProperty("class", QStringLiteral("DialogSpiltLine"));
    return line;
}
} // namespace

AddColourGamutCustomDialog::AddColourGamutCustomDialog(QWidget *parent) : OrvantaSpace::BareDialog(parent)
{
    setFixedSize(390, 220);
    setObjectName(QStringLiteral("AddColourGamutCustomDialog"));

    // Without a title bar m_closeButton stays null, which updateLanuage() allows for.
    if (OrvantaSpace::TitleBar *bar = titleBar()) {
        m_closeButton = bar->titleButton(4);
        bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        for (int id : {0, 2, 3})
            bar->setTitleButtonVisible(id, false);
    }
    setOKButtonVisible(false);
    setCancelButtonVisible(false);

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(16);
    nameRow->setContentsMargins(32, 50, 32, 50);
    m_nameLabel = new QLabel(this);
    m_nameLineEdit = new QLineEdit(this);
    m_nameLineEdit->setFixedWidth(205);
    // The default "Custom" has six characters, which leaves room for one more, such as a digit.
    m_nameLineEdit->setMaxLength(7);
    m_nameLineEdit->setProperty("class", QStringLiteral("UnderLine"));
    m_nameLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_nameLineEdit->setText(QStringLiteral("Custom"));
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameLineEdit);
    nameRow->addStretch();

    m_okButton = new QPushButton(this);
    m_okButton->setFixedSize(70, 30);
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setFixedSize(70, 30);
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));
    if (QBoxLayout *row = buttonLayout()) {
        row->setSpacing(20);
        row->setContentsMargins(0, 10, 36, 10);
        row->addStretch();
        row->addWidget(m_okButton);
        row->addWidget(m_cancelButton);
    }
    connect(m_okButton, &QPushButton::clicked, this, &AddColourGamutCustomDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddColourGamutCustomDialog::reject);

    auto *content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(splitLine(this));
    content->addLayout(nameRow);
    content->addWidget(splitLine(this));
    setLayout(content);
    // Must come after the widgets are made, since it uses the labels and buttons without a null
    // test.
    updateLanuage();
}

AddColourGamutCustomDialog::~AddColourGamutCustomDialog() = default;

// The limit of 7 characters holds here too: "Custom12" is cut to "Custom1".
void AddColourGamutCustomDialog::setLineEditText(const QString &text)
{
    m_nameLineEdit->setText(text);
}

QString AddColourGamutCustomDialog::getCustomColourGamutNameText() const
{
    return m_nameLineEdit->text();
}

void AddColourGamutCustomDialog::updateLanuage()
{
    setWindowTitle(tr("保存当前色域信息"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    m_nameLabel->setText(tr("当前色域信息名称"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
}

void AddColourGamutCustomDialog::accept()
{
    const QString name = m_nameLineEdit->text();
    // Trimming serves this test alone. The name is compared and returned with its blanks, so "A "
    // and "A" are two names.
    if (name.trimmed().isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("色域信息名称不能为空！"), tr("确定"));
        return;
    }
    if (m_nameList.contains(name)) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("已存在相同的色域名称，请重新定义！"), tr("确定"));
        return;
    }
    // The early returns above skip this call, so after a warning the dialog stays open with the
    // text still in place to correct.
    OrvantaSpace::BareDialog::accept();
}
