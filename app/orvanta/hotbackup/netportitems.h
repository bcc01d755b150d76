#pragma once

#include <QColor>
#include <QWidget>

class LabelEx;

// The monitoring views have port widgets of the same names; these live apart.
namespace HotBackupPorts {

class connectNetPortPublic;

enum eClickType : int { ClickTypeNone = 0, ClickTypeLine = 1 };

// One output port in a device card: the upper port, the link picture (a
// delete mark while the mouse is over a drawn line) and the lower port,
// the place of this port's backup.
class netportitems : public QWidget
{
    Q_OBJECT
public:
    netportitems(bool coaxial, QWidget *parent = nullptr);

    void setNetPortNum(const QString &upperText, const QColor &upperColour, const QString &lowerText,
                       const QColor &lowerColour);
    void setNetPortColor(const QColor &upperColour, const QColor &lowerColour);
    void setNetPortString(const QString &upperImage, const QString &lowerImage);
    void setPortDevInfo(const QString &comName, const signed char &deviceIndex, const QString &deviceName);
    void setIsStopBackup(bool stop);

    connectNetPortPublic *getUpNetport() const { return m_up; }
    connectNetPortPublic *getDownNetport() const { return m_down; }
    int upNetportNum() const { return m_upNumber; }
    int downNetportNum() const { return m_downNumber; }
    bool isLinkLine() const { return m_linked; }
    bool isLineShown() const;
    void setIsWithScreen(bool withScreen) { m_withScreen = withScreen; }
    void setCurrentPortType(int type) { m_portType = type; }
    int getCurrentPortType() const { return m_portType; }
    void setNetPortItemsType(const eClickType &type) { m_clickType = type; }
    eClickType netPortItemsType() const { return m_clickType; }

    void deletelinefromout();

public slots:
    void slot_clickedforlineon();
    void slot_enterline();
    void slot_leaveline();
    void slot_clickedline();
    void slot_setCurrentPortType(int type) { m_portType = type; }

signals:
    void signal_itemsmouseenter();
    void signal_itemsmouseleave();
    void signal_deleteLine(const QString &MstPortID, int port);
    void signal_linkLine();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    connectNetPortPublic *m_up = nullptr;
    connectNetPortPublic *m_down = nullptr;
    LabelEx *m_link = nullptr;
    LabelEx *m_deleteLink = nullptr;
    bool m_lineDeleted = false;
    int m_upNumber = -1;
    int m_downNumber = -1;
    bool m_withScreen = true;
    bool m_linked = true;
    bool m_coaxial = false;
    eClickType m_clickType = ClickTypeNone;
    int m_portType = 0;
};

} // namespace HotBackupPorts
