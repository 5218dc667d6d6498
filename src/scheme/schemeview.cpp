#include "scheme/schemeview.h"

#include "toolkit/apphint.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"
#include "lab/formlb.h"
#include "scheme/diagram.h"
#include "scheme/hints.h"

#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace
{

const QColor kLabelRed{255, 0, 0};

// Balloon in the left column of the window, where the narration box stands.
constexpr QRect kBalloonRect{8, 72, 233, 145};
constexpr QRect kBalloonTextRect{16, 80, 217, 129};

} // namespace

// The window's face under its controls: the lowest child of the form, covering its client area,
// blind to the mouse. The hint pointer's triangle drawn here is not kept: a repaint of the whole
// window (exposure, showing, an explicit repaint) wipes it, as does hiding the window. It never
// shows where the balloon stands, since the balloon's background wipes its whole rectangle.
class FacePointer : public QWidget
{
public:
    explicit FacePointer(QWidget *form) : QWidget(form)
    {
        setObjectName(QStringLiteral("FacePointer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(form->rect());
        lower();
    }

    void setTriangle(const QPolygon &triangle)
    {
        update(m_triangle.boundingRect().adjusted(-1, -1, 1, 1));
        m_triangle = triangle;
        update(m_triangle.boundingRect().adjusted(-1, -1, 1, 1));
    }
    const QPolygon &triangle() const { return m_triangle; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if ((visibleRegion() - event->region()).isEmpty())
            m_triangle.clear();
        if (m_triangle.isEmpty())
            return;
        QPainter p(this);
        p.setClipRegion(QRegion(rect()) - QRegion(kBalloonRect));
        p.setPen(Qt::black);
        p.setBrush(Hints::BalloonColor);
        p.drawPolygon(m_triangle);
    }

    void hideEvent(QHideEvent *) override { m_triangle.clear(); }

private:
    QPolygon m_triangle;
};

namespace
{

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kLabelRed);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->hide();
    return label;
}

// A label that paints the panel's white under its text, sized as designed.
QLabel *makeOpaqueLabel(QWidget *parent, const char *name, const QString &caption, const QFont &font)
{
    QLabel *label = makeLabel(parent, name, caption, font);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    return label;
}

} // namespace

SchemeView::SchemeView(TFormLB &form) : QObject(&form), m_form(form)
{
    QWidget *panel = form.Panel2;
    {
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, Qt::white);
        panel->setPalette(pal);
        panel->setAutoFillBackground(true);
    }

    Image2 = new PictureBox(panel);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 310, 382);
    Image2->canvas().resize(310, 382);
    Image3 = new PictureBox(panel, true);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, 311, 385);
    Image3->canvas().resize(311, 385);

    Label42 = makeLabel(panel, "Label42", QStringLiteral("АИМ"), fonts::sans(11));
    Label42->setGeometry(1, 15, 24, 13);
    Label42->adjustSize();
    Label43 = makeOpaqueLabel(panel, "Label43", QStringLiteral("2000"), fonts::sans(10, true));
    Label43->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label43->setGeometry(57, 20, 27, 13);
    Label44 = makeOpaqueLabel(panel, "Label44", QStringLiteral("-2000"), fonts::sans(10, true));
    Label44->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label44->setGeometry(24, 80, 27, 13);
    Label61 = makeOpaqueLabel(panel, "Label61", QString(), fonts::sans(10));
    Label61->move(96, 152);
    Label61->adjustSize();

    QLabel **columns[] = {&Label45, &Label47, &Label49, &Label51, &Label53, &Label55, &Label57, &Label59};
    QLabel **branches[] = {&Label46, &Label48, &Label50, &Label52, &Label54, &Label56, &Label58, &Label60};
    for (std::size_t i = 0; i < Diagram::RegisterLabels.size(); ++i) {
        const Diagram::RegisterLabelPlace &place = Diagram::RegisterLabels[i];
        const QString digit = i == 0 ? QStringLiteral("1") : QStringLiteral("0");
        *columns[i] = makeLabel(panel, place.columnName, digit, fonts::sans(11, true));
        (*columns[i])
            ->setGeometry(place.columnLeft, Diagram::ColumnDesignTop, Diagram::RegisterLabelWidth,
                          Diagram::RegisterLabelHeight);
        *branches[i] = makeLabel(panel, place.branchName, digit, fonts::sans(11, true));
        (*branches[i])
            ->setGeometry(place.columnLeft, place.branchTop, Diagram::RegisterLabelWidth,
                          Diagram::RegisterLabelHeight);
        m_columns[i] = *columns[i];
        m_branches[i] = *branches[i];
    }

    // Created last, so they lie above every other label: a bit digit inside a wire's area still
    // yields the wire's hint.
    QLabel **areas[] = {&Label34, &Label35, &Label36, &Label37, &Label38, &Label39, &Label40,
                        &Label41, &Label63, &Label64, &Label65, &Label66, &Label67};
    for (std::size_t i = 0; i < Diagram::HintAreas.size(); ++i) {
        const Diagram::HintArea &a = Diagram::HintAreas[i];
        auto *label = new QLabel(panel);
        label->setObjectName(QLatin1String(a.name));
        label->setGeometry(a.left, a.top, a.width, a.height);
        AppHint::setHint(label, QLatin1String(a.hint));
        *areas[i] = label;
    }

    // The balloon: a rounded plate with its text inset by 8 pixels, hidden until a hint comes.
    form.Oblachko->setGeometry(kBalloonRect);
    form.Oblachko->brushColor = Hints::BalloonColor;
    form.Oblachko->penColor = Qt::black;
    form.Oblachko->hide();
    QPlainTextEdit *memo = form.Memo2;
    memo->setGeometry(kBalloonTextRect);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFont(fonts::windowFont());
    memo->document()->setDocumentMargin(0);
    {
        QPalette pal = memo->palette();
        pal.setColor(QPalette::Base, Hints::BalloonColor);
        pal.setColor(QPalette::Text, Qt::black);
        memo->setPalette(pal);
    }
    memo->hide();

    m_face = new FacePointer(&form);

    connectAnimations();
}

void SchemeView::PimplClick()
{
    Diagram::drawDiagram(Image2->canvas());
}

void SchemeView::PimplsV(int x, int y, int yEnd, int step, int count)
{
    Diagram::drawArrowsV(Image2->canvas(), x, y, yEnd, step, count);
}

void SchemeView::PimplsG(int x, int y, int xEnd)
{
    Diagram::drawArrowG(Image2->canvas(), x, y, xEnd);
}

void SchemeView::Pos()
{
    for (QLabel *label : m_columns)
        label->hide();
    for (QLabel *label : m_branches)
        label->hide();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_columns[i]->move(m_columns[i]->x(), Diagram::ColumnStartTop);
        m_branches[i]->move(m_columns[i]->x(), m_branches[i]->y());
    }
}

void SchemeView::ReadD()
{
    for (int k = 1; k <= 8; ++k)
        m_form.Model.P(k) = static_cast<std::uint8_t>(column(k)->text().toInt());
    m_form.Model.ReadH();
}

void SchemeView::resetRegisterDisplay()
{
    Label43->hide();
    Label44->hide();
    Label61->hide();
    Label43->move(57, Label43->y());
    for (int k = 1; k <= 8; ++k) {
        const QString digit = k == 1 ? QStringLiteral("1") : QStringLiteral("0");
        column(k)->setText(digit);
        branch(k)->setText(digit);
    }
}

void SchemeView::ShowBlockHint()
{
    const QString hint = AppHint::instance().hint();
    FacePointer *face = m_face;
    if (hint.isEmpty()) {
        m_form.Oblachko->hide();
        m_form.Memo2->hide();
        m_form.Memo1->show();
        face->setTriangle({});
        m_form.repaint();
        Image3->canvas().clear();
        return;
    }

    const Hints::BlockHint h = Hints::blockHint(hint);
    QPlainTextEdit *memo = m_form.Memo2;
    memo->setPlainText(h.paragraphs.value(0));
    for (qsizetype i = 1; i < h.paragraphs.size(); ++i)
        memo->appendPlainText(h.paragraphs.at(i));
    Canvas &overlay = Image3->canvas();
    overlay.pen = Canvas::Pen{Qt::black, 1};
    overlay.brush = Canvas::Brush{Hints::BalloonColor};
    if (!h.marker.isEmpty())
        overlay.polygon(h.marker);

    m_form.Memo1->hide();
    face->setTriangle({});
    m_form.repaint();
    m_form.Oblachko->show();
    m_form.Memo2->show();

    face->setTriangle(Hints::facePointer(h.target));
    // Earlier triangles and markers stay on the overlay until the hint goes empty. The repaint
    // above has already shown the overlay, so canvas() is asked again for the next one.
    Image3->canvas().polygon(Hints::overlayPointer(h.target));
}
