#pragma once

#include <QFrame>

class ComboBoxEx;
class KVToolButton;
class LabelEx;
class QHBoxLayout;
class QLabel;
class QPushButton;

// One group of controls on a tool tab page: a row of controls with an
// optional caption and separating lines, all hidden until a page shows them.
class CommomToolWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CommomToolWidget(QWidget *parent = nullptr);

    void addContentWidget(QWidget *widget);
    void setTypeName(const QString &name);
    void setTypeNameLabelIsVisible(bool visible);
    void setHorizontalLineIsVisible(bool visible);
    void setVerticalLineIsVisible(bool visible);

    QLabel *typeNameLabel() const { return m_typeNameLabel; }
    QLabel *horizontalLine() const { return m_horizontalLine; }
    QLabel *verticalLine() const { return m_verticalLine; }
    QHBoxLayout *contentLayout() const { return m_contentLayout; }

private:
    QHBoxLayout *m_contentLayout = nullptr;
    QHBoxLayout *m_captionRow = nullptr;
    QLabel *m_typeNameLabel = nullptr;
    QLabel *m_horizontalLine = nullptr;
    QLabel *m_verticalLine = nullptr;
};

namespace ToolTabKit {

// A tab page's tool button: image above text, its two images set.
KVToolButton *makeToolButton(QWidget *page, const QString &text, const QString &normalImage,
                             const QString &disabledImage);

// Sets a tool button's text again. The button keeps a tool tip only when it
// cuts its text, so an earlier cut's tip must not outlive a language change.
void setToolText(KVToolButton *button, const QString &text);

// A drop-down list in the size and look of a tool button.
struct ComboTile
{
    QPushButton *button = nullptr;
    ComboBoxEx *comboBox = nullptr;
    LabelEx *caption = nullptr;
};
ComboTile makeComboTile(QWidget *page, const char *styleProperty, const QString &caption);

// Sets a tile's caption again; the tile grows with a caption wider than the
// combo box, so that it shows whole.
void setTileCaption(const ComboTile &tile, const QString &caption);

// Opens the tile's list; a list without items shows nothing.
void openComboPopup(ComboBoxEx *comboBox);

// The horizontal layout every page sits in.
QHBoxLayout *makePageLayout(QWidget *page);

} // namespace ToolTabKit
