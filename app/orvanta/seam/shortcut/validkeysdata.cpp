#include "validkeysdata.h"

namespace {

void insertRange(QMap<Qt::Key, QString> &map, int first, int last, const QString &prefix, QChar start)
{
    for (int key = first; key <= last; ++key)
        map.insert(Qt::Key(key), prefix.isEmpty() ? QString(QChar(start.unicode() + (key - first)))
                                                  : prefix + QString::number(key - first + 1));
}

} // namespace

ValidKeysData::ValidKeysData()
{
    initKeysMap();
    initUnsupportedSingleKeyMap();
    initFKeysMap();
    initDirectionKeysMap();
    initDeleteKeysMap();
}

ValidKeysData::~ValidKeysData() = default;

void ValidKeysData::initKeysMap()
{
    insertRange(m_keys, Qt::Key_F1, Qt::Key_F10, QStringLiteral("F"), QChar());
    insertRange(m_keys, Qt::Key_0, Qt::Key_9, QString(), QLatin1Char('0'));
    insertRange(m_keys, Qt::Key_A, Qt::Key_Z, QString(), QLatin1Char('A'));
    m_keys.insert(Qt::Key_Asterisk, QStringLiteral("*"));
    m_keys.insert(Qt::Key_Minus, QStringLiteral("-"));
    m_keys.insert(Qt::Key_Slash, QStringLiteral("/"));
    m_keys.insert(Qt::Key_Alt, QStringLiteral("Alt"));
    m_keys.insert(Qt::Key_Shift, QStringLiteral("Shift"));
    m_keys.insert(Qt::Key_Control, QStringLiteral("Ctrl"));
    m_keys.insert(Qt::Key_Left, QStringLiteral("Left"));
    m_keys.insert(Qt::Key_Up, QStringLiteral("Up"));
    m_keys.insert(Qt::Key_Right, QStringLiteral("Right"));
    m_keys.insert(Qt::Key_Down, QStringLiteral("Down"));
}

void ValidKeysData::initUnsupportedSingleKeyMap()
{
    m_unsupportedSingleKeys.insert(Qt::Key_Alt, QStringLiteral("Alt"));
    m_unsupportedSingleKeys.insert(Qt::Key_Shift, QStringLiteral("Shift"));
    m_unsupportedSingleKeys.insert(Qt::Key_Control, QStringLiteral("Ctrl"));
}

void ValidKeysData::initFKeysMap()
{
    insertRange(m_fKeys, Qt::Key_F1, Qt::Key_F10, QStringLiteral("F"), QChar());
}

void ValidKeysData::initDirectionKeysMap()
{
    m_directionKeys.insert(Qt::Key_Left, QStringLiteral("Left"));
    m_directionKeys.insert(Qt::Key_Up, QStringLiteral("Up"));
    m_directionKeys.insert(Qt::Key_Right, QStringLiteral("Right"));
    m_directionKeys.insert(Qt::Key_Down, QStringLiteral("Down"));
}

void ValidKeysData::initDeleteKeysMap()
{
    m_deleteKeys.insert(Qt::Key_Backspace, QStringLiteral("Backspace"));
    m_deleteKeys.insert(Qt::Key_Delete, QStringLiteral("Delete"));
    m_deleteKeys.insert(Qt::Key_Enter, QStringLiteral("Enter"));
}
