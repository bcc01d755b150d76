#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class LabelEx;
class QLabel;
class QMimeData;
class QVBoxLayout;

// The monitoring views have port widgets of the same names; these live apart.
namespace HotBackupPorts {

enum ePortState : int { PortStateNormal = 0 };

// One port widget of a port pair: the upper widget stands for the port
// itself, the lower one for its backup slot. Dragging an upper port onto a
// lower port of another port makes it that port's backup.
class connectNetPortPublic : public QWidget
{
    Q_OBJECT
public:
    // What a drag carries: the dragged port and its device.
    struct DragRecord
    {
        int portNumber = 0; // 1-based
        qint8 deviceIndex = 0;
        QString comName;
        QString deviceName;
    };
    static const char *const MimeType;

    connectNetPortPublic(bool coaxial, QWidget *parent = nullptr);

    void setlabelGrouptype(bool upper);
    bool isUpper() const { return m_upper; }
    void settriangleInvisible(bool arrows) { m_arrows = arrows; }

    void setNetPortNumTemp(const QString &upperText, const QColor &upperColour, const QString &lowerText,
                           const QColor &lowerColour);
    void setNetPortColorTemp(const QColor &upperColour, const QColor &lowerColour);
    void setNetPortStringTemp(const QString &upperImage, const QString &lowerImage);
    static QString fromColorToStr(const QColor &colour) { return colour.name(); }

    void setDownNetPortID(const QString &text);
    void setDeleteDownPortNum(const QString &text);
    QString getDeletePortNum() const;

    int getCurrentPortID() const { return m_currentPortId; }
    void setCurrentPortID(int id) { m_currentPortId = id; }
    ePortState getPortstate() const { return m_portState; }
    void setPortstate(const ePortState &state) { m_portState = state; }
    void setPortDevInfo(const QString &comName, const signed char &deviceIndex, const QString &deviceName);
    QString comName() const { return m_comName; }
    qint8 deviceIndex() const { return m_deviceIndex; }
    void setIsStopBackup(bool stop) { m_stopBackup = stop; }
    bool isStopBackup() const { return m_stopBackup; }
    void setIsCanDrag(bool can) { m_canDrag = can; }
    bool isCanDrag() const { return m_canDrag; }
    void setIsClickEnabel(bool enabled) { m_clickEnabled = enabled; }

    // Whether the port (name, device index, 1-based number) may become this
    // port's backup.
    bool isNetPortCanSetBackup(const QString &comName, const signed char &deviceIndex,
                               const signed char &portNumber) const;

    // The drag this port would start, and the checks and effects of a drop
    // of another port of this program onto this one.
    DragRecord dragRecord() const;
    bool canStartDrag() const;
    bool acceptsDragFrom(const connectNetPortPublic *source) const;
    void dropFrom(const connectNetPortPublic *source);
    // The source side after its drag ended with a move.
    void dragMoved();

    // The tip naming the backup port this port takes over; kept so that a
    // language switch can build it again.
    void setBackupTip(const QString &comName, const QString &deviceId, const QString &portId);
    void updateLanguage();

    QString pictureStyle() const;
    QString upperLabelText() const;
    QString lowerLabelText() const;
    QString upperLabelStyle() const;
    QString lowerLabelStyle() const;

public slots:
    void slot_NetPortmouseenter();
    void slot_NetPortmouseleave();
    void slot_NetPortmouseclicked() {}

signals:
    void signal_NetPortmouseclicked();
    void signal_NetPortmouseenter();
    void signal_NetPortmouseleave();
    void signal_SetNetportItemType(int type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isMasterOfRelation() const;
    bool hasScreen() const;
    bool mayHover() const;
    static connectNetPortPublic *sourceOf(const QMimeData *mime, QObject *eventSource);

    QLabel *m_upperLabel = nullptr;
    QLabel *m_upArrow = nullptr;
    QLabel *m_downArrow = nullptr;
    LabelEx *m_picture = nullptr;
    QLabel *m_lowerLabel = nullptr;
    bool m_upper = true;
    bool m_arrows = true;
    QVBoxLayout *m_layout = nullptr;
    bool m_coaxial = false;
    bool m_clickEnabled = true;
    ePortState m_portState = PortStateNormal;
    QString m_comName;
    qint8 m_deviceIndex = 0;
    QString m_deviceName;
    int m_currentPortId = 0;
    bool m_canDrag = true;
    bool m_stopBackup = false;
    bool m_wasOnline = false;
    bool m_hasScreen = false;
    bool m_isMaster = false;
    QColor m_grey{153, 153, 153};
    QString m_tipComName;
    QString m_tipDeviceId;
    QString m_tipPortId;

    // The port whose drag is running; drops are taken only from it.
    static connectNetPortPublic *s_dragSource;
};

} // namespace HotBackupPorts
