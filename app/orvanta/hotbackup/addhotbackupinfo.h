/*
 * Declares a form that turns four 1-based numbers into one checked main and backup pair. Its owner
 * supplies the cards, the known pairs, the keys of ports with a screen and the com name, and
 * receives each accepted pair through a signal.
 */
#pragma once

#include "baredialog.h"
#include "hotbackuprules.h"

#include <QList>
#include <QString>

class DeviceBaseInfo;
class LabelEx;
class SpinBoxEx;

// The small dialog in which one new pair is composed for the port shown in
// the table editor. OK checks it and emits it; the dialog stays open.
class AddHotBackUpInfo : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    AddHotBackUpInfo(QList<DeviceBaseInfo *> cards, QList<BackUpParam> pairs, QWidget *parent = nullptr);

    // Replaces the whole list that the duplicate and role checks run against; call it again after
    // a pair has been added or removed elsewhere.
    void setLsBackDatas(const QList<BackUpParam> &pairs) { m_pairs = pairs; }
    void setLsWithScreen(const QList<QString> &keys) { m_lsWithScreen = keys; }
    QList<QString> getLsWithScreen() const { return m_lsWithScreen; }
    // Becomes part of the screen key, so it has to match the name used in the keys given to
    // setLsWithScreen().
    void setCurrentCom(const QString &com) { m_currentCom = com; }
    QString getCurrentCom() const { return m_currentCom; }
    bool getHotBackUpInfo(BackUpParam *param);
    void updateLanguage();

    SpinBoxEx *mainSenderBox() const { return m_mainSenderBox; }
    SpinBoxEx *mainPortBox() const { return m_mainPortBox; }
    SpinBoxEx *backupSenderBox() const { return m_backupSenderBox; }
    SpinBoxEx *backupPortBox() const { return m_backupPortBox; }

public slots:
    void accept() override;
    void on_MsenderIndexSpinBoxValueChanged(int value);
    void on_SsenderIndexSpinBoxValueChanged(int value);

signals:
    void signals_addHotbackUpData(BackUpParam param);

private:
    // Each check returns true when the pair may pass, and otherwise shows its own warning before
    // it returns false.
    bool checkSenderPortNum(const QString &mainSender, const QString &backupSender);
    bool checkSportWithScreen(const QString &backupSender, const QString &backupPort);
    bool checkMportAndSPortIsSame(const QString &mainSender, const QString &backupSender, const QString &mainPort,
                                  const QString &backupPort);
    bool checkMportHasExisted(const QString &mainSender, const QString &backupSender, const QString &mainPort);
    bool checkSportHasExisted(const QString &backupSender, const QString &mainSender, const QString &backupPort);
    void followSender(int value, SpinBoxEx *portBox);

    LabelEx *m_mainSenderLabel = nullptr;
    SpinBoxEx *m_mainSenderBox = nullptr;
    LabelEx *m_mainPortLabel = nullptr;
    SpinBoxEx *m_mainPortBox = nullptr;
    LabelEx *m_backupSenderLabel = nullptr;
    SpinBoxEx *m_backupSenderBox = nullptr;
    LabelEx *m_backupPortLabel = nullptr;
    SpinBoxEx *m_backupPortBox = nullptr;
    // Not owned: the dialog reads card data through these pointers, and entries may be null.
    QList<DeviceBaseInfo *> m_cards;
    QList<BackUpParam> m_pairs;
    QList<QString> m_lsWithScreen;
    QString m_currentCom;
};
