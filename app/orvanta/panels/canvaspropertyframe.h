#pragma once

#include <QColor>
#include <QFrame>

#include <functional>

class CheckBoxEx;
class LabelEx;
class LineEditEx;
class QComboBox;
class QToolButton;
class SpinBoxEx;
class SystemConfig;

// The panel of the canvas of the current screen: grid colour, grid cell
// size, screen name and the edit lock. It shows what its owner gives it and
// reports every edit as a signal.
class CanvasPropertyFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CanvasPropertyFrame(QWidget *parent = nullptr);

    void setGridColor(const QColor &color) { m_gridColor = color; }
    QColor getGridColor() const { return m_gridColor; }
    // Through the boxes, as a user would: a changed value is reported again.
    void setGridWidthValue(int width);
    int getGridWidthValue() const { return m_gridWidth; }
    void setGridHeightValue(int height);
    int getGridHeightValue() const { return m_gridHeight; }
    void setGridStepValue(int step) { m_gridStep = step; }
    int gridStepValue() const { return m_gridStep; }
    void setDisabledCanvas(bool locked);
    bool getDisabledCanvas() const;
    void setCurrScreenName(const QString &name);
    void clearScreenNameFucos();
    static QString fromColorToStr(const QColor &color);
    void updateLanguage();

    // How the colour dialog is asked; tests answer it themselves.
    using ColourChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    QToolButton *gridColorButton() const { return m_colorButton; }
    SpinBoxEx *gridWidthBox() const { return m_widthBox; }
    SpinBoxEx *gridHeightBox() const { return m_heightBox; }
    LineEditEx *screenNameField() const { return m_nameField; }
    CheckBoxEx *lockBox() const { return m_lockBox; }
    QComboBox *unitBox() const { return m_unitBox; }

signals:
    void signals_notifyGridColor(QColor color);
    void signals_notifyStepValue(int step);
    void signals_notifyDisabledCanvas(bool isDisabled);
    void signals_changeScreenName(QString str);
    void signals_notifyWidthValue(int width);
    void signals_notifyHeightValue(int height);

public slots:
    void on_colorFilterClicked();
    void on_gridStepValueChanged(int step);
    void on_enabledCanvasStateChanged(int state);
    void on_unitCurrentIndexChanged(int index);
    void slot_changeScreenName();
    void slot_gridWidthValueChanged(int width);
    void slot_gridHeightValueChanged(int height);

private:
    void initFrameLayout();
    void paintColourButton(const QColor &color);

    LabelEx *m_unitCaption = nullptr;
    LabelEx *m_colorCaption = nullptr;
    QToolButton *m_colorButton = nullptr;
    QComboBox *m_unitBox = nullptr;
    CheckBoxEx *m_lockBox = nullptr;
    QColor m_gridColor = Qt::white;
    int m_gridStep = 0;
    LabelEx *m_nameCaption = nullptr;
    LineEditEx *m_nameField = nullptr;
    LabelEx *m_widthCaption = nullptr;
    LabelEx *m_heightCaption = nullptr;
    SpinBoxEx *m_widthBox = nullptr;
    SpinBoxEx *m_heightBox = nullptr;
    int m_gridWidth = 5;
    int m_gridHeight = 5;
    QString m_globalStyle;
    ColourChooser m_chooseColour;
};
