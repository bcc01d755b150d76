#pragma once

#include "monitorview_export.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// One output port of a sending device: its picture with the port number
// above or below and two small hover markers. Display only: the device
// card gives it numbers, colours and pictures.
class MONITORVIEW_EXPORT connectNetPortPublic : public QWidget
{
    Q_OBJECT
public:
    explicit connectNetPortPublic(QWidget *parent = nullptr);

    // True: the number sits above the picture. Meant to be called once.
    void setlabelGrouptype(bool numberOnTop);
    void settriangleInvisible(bool markerOnHover) { m_markerOnHover = markerOnHover; }
    // Only the pair of the number label in use takes effect.
    void setNetPortNumTemp(const QString &topText, const QColor &topColour, const QString &bottomText,
                           const QColor &bottomColour);
    void setNetPortStringTemp(const QString &topPicture, const QString &bottomPicture);
    static QString fromColorToStr(const QColor &colour);

    bool numberOnTop() const { return m_numberOnTop; }
    QLabel *topNumberLabel() const { return m_topNumberLabel; }
    QLabel *bottomNumberLabel() const { return m_bottomNumberLabel; }
    QLabel *upperMarkerLabel() const { return m_upperMarkerLabel; }
    QLabel *lowerMarkerLabel() const { return m_lowerMarkerLabel; }
    QLabel *portImageLabel() const { return m_portImageLabel; }

public slots:
    void slot_NetPortmouseclicked();
    void slot_NetPortmouseenter();
    void slot_NetPortmouseleave();

signals:
    void signal_NetPortmouseclicked();
    void signal_NetPortmouseenter();
    void signal_NetPortmouseleave();

private:
    QLabel *m_topNumberLabel = nullptr;
    QLabel *m_upperMarkerLabel = nullptr;
    QLabel *m_lowerMarkerLabel = nullptr;
    QLabel *m_portImageLabel = nullptr;
    QLabel *m_bottomNumberLabel = nullptr;
    bool m_numberOnTop = true;
    bool m_markerOnHover = true;
    QVBoxLayout *m_layout = nullptr;
    QSize m_labelSize{22, 18};
    QSize m_markerSize{5, 4};
};

// Two ports that back each other up, one above the other, joined by a link
// line.
class MONITORVIEW_EXPORT netportitems : public QWidget
{
    Q_OBJECT
public:
    explicit netportitems(QWidget *parent = nullptr);

    void setNetPortNum(const QString &upperText, const QColor &upperColour, const QString &lowerText,
                       const QColor &lowerColour);
    void setNetPortString(const QString &upperPicture, const QString &lowerPicture);
    // Removes the link line without a signal.
    void deletelinefromout();
    bool isLinkLine() const { return m_isLinkLine; }
    void setIsWithScreen(bool withScreen) { m_isWithScreen = withScreen; }
    int upNetportNum() const { return m_upNetportNum; }
    int downNetportNum() const { return m_downNetportNum; }

    connectNetPortPublic *upperPort() const { return m_upperPort; }
    connectNetPortPublic *lowerPort() const { return m_lowerPort; }
    QLabel *linkLineLabel() const { return m_linkLineLabel; }
    QLabel *hoverLineLabel() const { return m_hoverLineLabel; }

public slots:
    void slot_clickedforlineon();
    void slot_enterline();
    void slot_leaveline();
    void slot_clickedline();

signals:
    void signal_itemsmouseenter();
    void signal_itemsmouseleave();
    void signal_deleteLine();
    void signal_linkLine();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void removeLine();

    connectNetPortPublic *m_upperPort = nullptr;
    connectNetPortPublic *m_lowerPort = nullptr;
    QLabel *m_linkLineLabel = nullptr;
    QLabel *m_hoverLineLabel = nullptr;
    bool m_lineRemoved = false;
    int m_upNetportNum = -1;
    int m_downNetportNum = -1;
    bool m_isWithScreen = true;
    bool m_isLinkLine = true;
    QSize m_upperPortSize{22, 44};
    QSize m_lowerPortSize{22, 44};
    QPoint m_linePos{6, 40};
    QSize m_lineSize{7, 15};
};
