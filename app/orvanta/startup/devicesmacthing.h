#pragma once

#include "baredialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class ComboBoxEx;
class LineEditEx;
class QFrame;
class QHBoxLayout;
class QLabel;
class QGridLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

// One device group: devices of one model name on one communication port.
struct StructMacthingDeviceInfo
{
    QString strPortName;
    QString strDevName;
    int nModelID = 0;
    int nCount = 0;

    bool operator==(const StructMacthingDeviceInfo &o) const
    {
        return strPortName == o.strPortName && strDevName == o.strDevName && nModelID == o.nModelID
               && nCount == o.nCount;
    }
};

class Ui_DevicesMacthing
{
public:
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *label_4 = nullptr;
    QFrame *frame_up = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QVBoxLayout *verticalLayout_addContent = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QLabel *label_3 = nullptr;

    void setupUi(QWidget *dialog);
    void retranslateUi(QWidget *dialog);
};

// The modal dialog in which the offline device groups of a project are
// paired with the online ones. One row per offline group; each row offers
// every online group. Pairs that cannot be right are refused with a message
// and the row goes back to "未知".
class DevicesMacthing : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit DevicesMacthing(QWidget *parent = nullptr);
    ~DevicesMacthing() override;

    void addOneItem(const StructMacthingDeviceInfo &offline, const QList<StructMacthingDeviceInfo> &online);
    QList<StructMacthingDeviceInfo> getHasBeenMacthedOfflineDevices() const;
    QList<StructMacthingDeviceInfo> getHasBeenMacthedOnlineDevices() const;
    QStringList getLsMacthedPortName() const { return m_lsMacthedPortName; }
    void setLsMacthedPortName(const QStringList &ports) { m_lsMacthedPortName = ports; }
    void removeAllItems();
    void updateLanguage();

    static bool messageTextIsVialid(const QString &text);
    static QString getOneItemFromDevInfo(const StructMacthingDeviceInfo &info);
    static StructMacthingDeviceInfo getMacthingDeviceInfoFromStr(const QString &text);

    QList<ComboBoxEx *> comboBoxes() const { return m_lsComboBoxes; }
    QList<LineEditEx *> lineEdits() const { return m_lsLineEdits; }

public slots:
    void on_currentIndexChanged(const QString &text);

private:
    QFrame *createOneItem(const QString &offlineText, const QStringList &entries);
    void checkRow(ComboBoxEx *box, const QString &text);
    // The online group a row has chosen; false for none ("未知" or empty).
    bool chosenOnline(int row, StructMacthingDeviceInfo *out) const;
    void resetRow(int row);

    Ui_DevicesMacthing *m_pUi = nullptr;
    QList<QFrame *> m_lsItemWidgets;
    QList<LineEditEx *> m_lsLineEdits;
    QList<ComboBoxEx *> m_lsComboBoxes;
    QStringList m_lsMacthedPortName;
    QString m_strStyleSheet;
    int m_nItemHeight = 40;
    int m_nComboItemHeight = 40;
    // The groups behind the rows, kept as records: names are never parsed
    // back from the shown texts.
    QList<StructMacthingDeviceInfo> m_offlineInfos;
    QList<QList<StructMacthingDeviceInfo>> m_onlineInfos;
};
