#include "lineedit.h"
#include "uifont.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMetaEnum>

namespace {
Q_LOGGING_CATEGORY(lcSeamKeys, "orvanta.seam.keys", QtInfoMsg)
}

LineEdit::LineEdit(QWidget *parent) : QLineEdit(parent) {}

LineEdit::LineEdit(const QString &text, KeyLineEditType type, int keyLimit, QWidget *parent)
    : QLineEdit(parent), m_keyLimit(keyLimit), m_type(type)
{
    setStyleSheet(normalStyle());
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setText(text);
    m_notSupportedTip = tr("提示：不支持此键作为快捷键.");
    m_duplicateTip = tr("提示：此键重复设置.");
}

LineEdit::~LineEdit() = default;

QString LineEdit::normalStyle()
{
    return QStringLiteral("background:transparent;border-width:0;border-style:outset;color:rgb(230,230,230);"
                          "font-family: " UI_FONT_CSS_FAMILIES ";");
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    const auto key = Qt::Key(event->key());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    qCDebug(lcSeamKeys) << shift << ctrl << alt;
    qCDebug(lcSeamKeys) << QMetaEnum::fromType<Qt::Key>().valueToKey(key);
    switch (m_type) {
    case KeySelectMode: selectModeKeyPress(key, shift, ctrl, alt); break;
    case KeySideSelected: sideSelectedKeyPress(key); break;
    case KeySideRegulate: sideRegulateKeyPress(key); break;
    case KeyEraseSelectedData: eraseSelectedDataKeyPress(key); break;
    case KeyEraseAllData: eraseAllDataKeyPress(key); break;
    }
    // Only the delete keys edit the text; every other key stops here, so
    // that Escape or Return never reach the dialog.
    if (m_deleteKeys.contains(key))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void LineEdit::refuse(Qt::Key key)
{
    if (m_deleteKeys.contains(key))
        setStyleSheet(normalStyle());
    else
        emit signal_keyTips(m_notSupportedTip);
}

void LineEdit::selectModeKeyPress(Qt::Key key, bool shift, bool ctrl, bool alt)
{
    if (!m_allKeys.contains(key) || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt) {
        refuse(key);
        return;
    }
    const QString name = m_allKeys.value(key);
    const QString shiftName = m_allKeys.value(Qt::Key_Shift);
    const QString ctrlName = m_allKeys.value(Qt::Key_Control);
    const QString altName = m_allKeys.value(Qt::Key_Alt);
    const QString plus = QStringLiteral("+");
    QString text;
    if (!shift && !ctrl && !alt) {
        text = name;
    } else if (shift && !ctrl && !alt) {
        // Shift+E, Shift+H and Shift+F1 belong to the output window.
        if (key != Qt::Key_E && key != Qt::Key_H && key != Qt::Key_F1)
            text = shiftName + plus + name;
    } else if (!shift && ctrl && !alt) {
        text = ctrlName + plus + name;
    } else if (!shift && !ctrl && alt) {
        text = altName + plus + name;
    } else if (shift && ctrl && !alt) {
        text = ctrlName + plus + shiftName + plus + name;
    } else if (!shift && ctrl && alt) {
        text = ctrlName + plus + altName + plus + name;
    } else if (shift && ctrl && alt) {
        text = shiftName + plus + ctrlName + plus + altName + plus + name;
    }
    if (text.isEmpty())
        emit signal_keyTips(m_notSupportedTip);
    else
        judgetCurrentKeyIsValid(KeySelectMode, text);
}

void LineEdit::sideSelectedKeyPress(Qt::Key key)
{
    if (m_unsupportedKeys.contains(key)) {
        emit signal_keyTips(m_notSupportedTip);
        return;
    }
    const QString current = text();
    const int count = getSideSelectedValidKeyCount(current);
    if (!m_allKeys.contains(key)) {
        refuse(key);
        return;
    }
    m_keyName = m_allKeys.value(key);
    const QString comma = QStringLiteral(",");
    QString proposed;
    if (count < m_keyLimit) {
        if (!judgeSideSelectedIsValid(current, m_keyName)) {
            emit signal_keyTips(m_duplicateTip);
            return;
        }
        if (count < m_keyLimit - 1)
            proposed = current.isEmpty() ? QString(m_keyName + comma) : QString(current + m_keyName + comma);
        else
            proposed = current + m_keyName;
    } else {
        // A complete list starts over with this key.
        proposed = m_keyName + comma;
    }
    judgetCurrentKeyIsValid(KeySideSelected, proposed);
}

void LineEdit::sideRegulateKeyPress(Qt::Key key)
{
    if (m_directionKeys.contains(key)) {
        emit signal_keyTips(m_notSupportedTip);
        return;
    }
    if (!m_allKeys.contains(key)) {
        refuse(key);
        return;
    }
    const QString name = m_allKeys.value(key);
    judgetCurrentKeyIsValid(KeySideRegulate, name + QStringLiteral("+") + m_allKeys.value(Qt::Key_Up)
                                                 + QStringLiteral(",") + name + QStringLiteral("+")
                                                 + m_allKeys.value(Qt::Key_Down));
}

void LineEdit::eraseSelectedDataKeyPress(Qt::Key key)
{
    if (!m_fKeys.contains(key)) {
        refuse(key);
        return;
    }
    m_keyName = m_fKeys.value(key);
    judgetCurrentKeyIsValid(KeyEraseSelectedData, m_keyName);
}

void LineEdit::eraseAllDataKeyPress(Qt::Key key)
{
    if (!m_fKeys.contains(key)) {
        refuse(key);
        return;
    }
    m_keyName = m_fKeys.value(key);
    judgetCurrentKeyIsValid(KeyEraseAllData, m_keyName);
}

void LineEdit::judgetCurrentKeyIsValid(KeyLineEditType type, const QString &text)
{
    emit signal_judgetKeyIsValid(type, text);
}

void LineEdit::keyTextDisplay(bool valid, const QString &text)
{
    if (!valid) {
        emit signal_keyTips(m_duplicateTip);
        return;
    }
    clear();
    setText(text);
    setStyleSheet(normalStyle());
    emit signal_keyTips(QString());
}

int LineEdit::getSideSelectedValidKeyCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() - (parts.last().isEmpty() ? 1 : 0);
}

bool LineEdit::judgeSideSelectedIsValid(const QString &text, const QString &name)
{
    return !text.split(QLatin1Char(',')).contains(name);
}

void LineEdit::mousePressEvent(QMouseEvent *event)
{
    setReadOnly(false);
    setFocus(Qt::OtherFocusReason);
    emit signal_lineEditPress();
    QLineEdit::mousePressEvent(event);
}

void LineEdit::mouseMoveEvent(QMouseEvent *event)
{
    emit signal_lineEditMove();
    QLineEdit::mouseMoveEvent(event);
}

void LineEdit::enterEvent(QEvent *event)
{
    setReadOnly(false);
    setFocusPolicy(Qt::NoFocus);
    QLineEdit::enterEvent(event);
}
