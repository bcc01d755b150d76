#include "framelessmessagebox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace KV {
namespace Widgets {

namespace {

QString buttonText(QMessageBox::StandardButton which)
{
    switch (which) {
    case QMessageBox::Ok:
        return FramelessMessageBox::tr("确定");
    case QMessageBox::Cancel:
        return FramelessMessageBox::tr("取消");
    case QMessageBox::Yes:
        return FramelessMessageBox::tr("是");
    case QMessageBox::No:
        return FramelessMessageBox::tr("否");
    case QMessageBox::Apply:
        return FramelessMessageBox::tr("应用");
    case QMessageBox::Close:
        return FramelessMessageBox::tr("关闭");
    case QMessageBox::Save:
        return FramelessMessageBox::tr("保存");
    case QMessageBox::Discard:
        return FramelessMessageBox::tr("不保存");
    case QMessageBox::Retry:
        return FramelessMessageBox::tr("重试");
    case QMessageBox::Ignore:
        return FramelessMessageBox::tr("忽略");
    default:
        return FramelessMessageBox::tr("确定");
    }
}

QStyle::StandardPixmap iconPixmap(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_CustomBase;
    }
}

} // namespace

FramelessMessageBox::FramelessMessageBox(QMessageBox::Icon icon, const QString &title,
                                         const QString &text, QMessageBox::StandardButtons buttons,
                                         QWidget *parent, Qt::WindowFlags flags)
    : BareDialog(parent, flags)
{
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    setWindowTitle(title);
    m_titleBar->setTitleButtonVisible(TitleBar::CustomButton, false);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 16, 20, 8);
    row->setSpacing(14);
    m_icon = new QLabel;
    const QStyle::StandardPixmap sp = iconPixmap(icon);
    if (sp != QStyle::SP_CustomBase)
        m_icon->setPixmap(style()->standardIcon(sp).pixmap(40, 40));
    m_icon->setVisible(sp != QStyle::SP_CustomBase);
    m_text = new QLabel(text);
    m_text->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    setLayout(row);

    // Buttons in the order QMessageBox's own enumeration gives them.
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        const auto which = static_cast<QMessageBox::StandardButton>(bit);
        if (!(buttons & which))
            continue;
        auto *button = new QPushButton(buttonText(which));
        m_buttonLayout->addWidget(button);
        m_buttons.insert(which, button);
        connect(button, &QPushButton::clicked, this, [this, which] {
            m_clicked = which;
            done(which);
        });
    }
    if (!m_buttons.isEmpty())
        m_buttons.first()->setDefault(true);
    setMinimumWidth(320);
}

QPushButton *FramelessMessageBox::button(QMessageBox::StandardButton which) const
{
    return m_buttons.value(which, nullptr);
}

QString FramelessMessageBox::text() const
{
    return m_text->text();
}

void FramelessMessageBox::setText(const QString &text)
{
    m_text->setText(text);
}

QMessageBox::StandardButton FramelessMessageBox::escapeButton() const
{
    for (QMessageBox::StandardButton which : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close})
        if (m_buttons.contains(which))
            return which;
    return m_buttons.isEmpty() ? QMessageBox::NoButton : m_buttons.lastKey();
}

void FramelessMessageBox::reject()
{
    m_clicked = escapeButton();
    done(m_clicked);
}

} // namespace Widgets
} // namespace KV
