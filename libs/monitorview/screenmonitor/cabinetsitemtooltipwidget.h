#pragma once

#include "monitorview_export.h"

#include <QFrame>

class QLabel;

// The floating panel over one cabinet of a screen canvas: one line per
// monitored quantity (empty lines hidden), a separator and a hint. It sizes
// itself from its texts; its users decide the texts and when it shows.
class MONITORVIEW_EXPORT CabinetsItemToolTipWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CabinetsItemToolTipWidget(QWidget *parent = nullptr);
    ~CabinetsItemToolTipWidget() override;

    void setConnectValueText(const QString &text);
    void setTempValueText(const QString &text);
    void setHumValueText(const QString &text);
    void setVolValueText(const QString &text);
    void setFanValueText(const QString &text);
    void setPowerValueText(const QString &text);
    void setDoorValueText(const QString &text);
    void setFogValueText(const QString &text);
    void setWindingValueText(const QString &text);

    void setLineLabelVisible(bool visible);
    void setDetailsLabelVisible(bool visible);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }
    int calcuToolTipWidth();
    void updateLanguage();

    // For tests and the views: line 0 is the connection line, 8 the ribbon cables.
    QLabel *nameLabel(int line) const { return m_names[line]; }
    QLabel *valueLabel(int line) const { return m_values[line]; }
    QLabel *detailsLabel() const { return m_details; }
    QLabel *lineLabel() const { return m_line; }
    int rememberedWidth() const { return m_width; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum { LineCount = 9 };
    void setLine(int line, const QString &text);
    static int textWidth(const QString &text);

    QLabel *m_names[LineCount] = {};
    QLabel *m_values[LineCount] = {};
    QLabel *m_details = nullptr;
    QLabel *m_line = nullptr;
    int m_spacing = 8;
    int m_lineHeight = 15;
    int m_rowCount = 10;
    int m_width = 110;
};
