#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The fixed key tables of the seam shortcuts: which keys may be captured and
// under which name each is written in a shortcut text. Built once; readers
// get copies.
class ValidKeysData : public QObject
{
    Q_OBJECT
public:
    ValidKeysData();
    ~ValidKeysData() override;

    QMap<Qt::Key, QString> getMapKeysValue() const { return m_keys; }
    QMap<Qt::Key, QString> getUnusedSingleKeyMapValue() const { return m_unsupportedSingleKeys; }
    QMap<Qt::Key, QString> getMapFKeysValue() const { return m_fKeys; }
    QMap<Qt::Key, QString> getMapDirectionKeysValue() const { return m_directionKeys; }
    QMap<Qt::Key, QString> getMapDeleteKeysValue() const { return m_deleteKeys; }

private:
    void initKeysMap();
    void initUnsupportedSingleKeyMap();
    void initFKeysMap();
    void initDirectionKeysMap();
    void initDeleteKeysMap();

    QMap<Qt::Key, QString> m_keys;
    QMap<Qt::Key, QString> m_unsupportedSingleKeys;
    QMap<Qt::Key, QString> m_fKeys;
    QMap<Qt::Key, QString> m_directionKeys;
    QMap<Qt::Key, QString> m_deleteKeys;
};
