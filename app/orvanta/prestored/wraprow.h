#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

// A row of controls that stays one line where its width holds them and
// breaks onto further lines where it does not, so that texts longer in one
// language than in another are not cut. Controls added as one group stay on
// one line. Each line is laid out as the single line would be: where the
// texts fit, the row looks as one plain row.
class WrapRow : public QWidget
{
public:
    // `indent` before the first line, `continuation` before the others.
    explicit WrapRow(QWidget *parent = nullptr, int indent = 0, int continuation = 0);

    void addGroup(const QList<QWidget *> &widgets);
    void setContinuation(int continuation) { m_continuation = continuation; }
    // Lines end with a stretch, so that the controls keep to the left.
    void setTrailingStretch(bool on) { m_stretch = on; }
    // Lines the row takes at its current width; call after the controls'
    // sizes change (e.g. with the language).
    void relayout();
    int lineCount() const { return m_lines.size(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    using Lines = QList<QList<int>>;
    static constexpr int Spacing = 6;
    Lines linesFor(int width) const;
    int groupWidth(int group) const;
    int heightOf(const Lines &lines) const;
    void breakLines();
    void build(const Lines &lines);

    QList<QList<QWidget *>> m_groups;
    Lines m_lines;
    QWidget *m_lineHolder = nullptr;
    QVBoxLayout *m_column = nullptr;
    int m_indent = 0;
    int m_continuation = 0;
    bool m_stretch = false;
};
