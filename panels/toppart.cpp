// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "toppart.h"

#include "bevel.h"
#include "bitmaps.h"
#include "checked.h"
#include "counter.h"
#include "picturearray.h"
#include "pictureids.h"
#include "screen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

namespace {

const QString kTopReverseTimerKey = Counter::kReverseTimerProperty.Name();
const QString kBombsValueKey = Counter::kValueProperty.Name();

constexpr int kFaceElement = 1;    // element 0 of the array is the template, never drawn
constexpr int kCounterMargin = 6;  // counters 6 pixels in from the edges, above the 2-pixel frame
constexpr int kTopFrameRings = 2;
constexpr int kStoredBombsValue = 10;

QString FaceDescription(int32_t face) {
    switch (face) {
        case artwork::face::kSmile:
            return TopPart::tr("Playing", "the face");
        case artwork::face::kPressed:
            return TopPart::tr("Pressed", "the face");
        case artwork::face::kSurprised:
            return TopPart::tr("Uncovering", "the face");
        case artwork::face::kWon:
            return TopPart::tr("Won", "the face");
        case artwork::face::kLost:
            return TopPart::tr("Lost", "the face");
        default:
            return QString();
    }
}

// The face's accessible name: what pressing it does, or after a game its end, so that a screen
// reader announces the win or the loss as the face changes.
QString FaceName(int32_t face, int32_t seconds) {
    switch (face) {
        case artwork::face::kWon:
            return TopPart::tr("You won in %n second(s)", nullptr, seconds);
        case artwork::face::kLost:
            return TopPart::tr("You lost");
        default:
            return TopPart::tr("New game");
    }
}

// The face's stand-in for assistive tools: a button whose press action clicks the face.
class FaceButton : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void Pressed();
};

class FaceButtonAccessible : public QAccessibleWidget {
public:
    explicit FaceButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) emit static_cast<FaceButton*>(widget())->Pressed();
    }
};

QAccessibleInterface* FaceButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("FaceButton") && object && object->isWidgetType())
        return new FaceButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

TopPart::TopPart(QWidget* parent)
    : CompositeControl(parent),
      m_cntBombs(new Counter(this)),
      m_cntTimer(new Counter(this)),
      m_imgSmily(new surface::PictureArray(this)),
      m_faceAccessible(new FaceButton(this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(FaceButtonFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The bomb counter starts from a saved layout holding only "Value" = 10, copied in without
    // redrawing; the owner sets the real count at once. The timer starts new.
    m_cntBombs->setAccessibleNamer([](int bombs) { return tr("Bombs left: %1").arg(bombs); });
    m_cntTimer->setAccessibleNamer([](int seconds) { return tr("Time: %n second(s)", nullptr, seconds); });
    surface::PropertyBag bombsLayout;
    bombsLayout.WriteProperty(kBombsValueKey, kStoredBombsValue, 0);
    m_cntBombs->ReadProperties(bombsLayout);
    m_cntTimer->InitProperties();
    m_cntBombs->ClearChangedProperties();
    m_cntTimer->ClearChangedProperties();

    m_faceAccessible->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_faceAccessible->setFocusPolicy(Qt::NoFocus);
    m_faceAccessible->setAccessibleName(tr("New game"));
    // Pressing the button from an assistive tool is a click on the face, with its pressed look.
    connect(static_cast<FaceButton*>(m_faceAccessible), &FaceButton::Pressed, this, [this] {
        imgSmily_MouseDown(1, 0, 0, 0);
        imgSmily_MouseUp(1, 0, 0, 0);
        imgSmily_Click();
    });

    connect(m_cntTimer, &Counter::TimerEvent, this, &TopPart::TimerEvent);
    connect(m_imgSmily, &surface::PictureArray::MouseDown, this,
            [this](int, int16_t Button, int16_t Shift, float X, float Y) {
                imgSmily_MouseDown(Button, Shift, X, Y);
            });
    connect(m_imgSmily, &surface::PictureArray::MouseUp, this,
            [this](int, int16_t Button, int16_t Shift, float X, float Y) {
                imgSmily_MouseUp(Button, Shift, X, Y);
            });
    connect(m_imgSmily, &surface::PictureArray::Click, this, [this](int) { imgSmily_Click(); });

    ReadTwipsPerPixel();
    m_imgSmily->Move(0, 0, 0, artwork::face::kSize, artwork::face::kSize);
    m_imgSmily->Load(kFaceElement);
    m_imgSmily->SetVisible(kFaceElement, true);
    setSmilyFace(artwork::face::kSmile);
    m_cntBombs->move(kCounterMargin, kCounterMargin);
    setFixedHeight(m_cntBombs->height() + 2 * kCounterMargin);
    LayOut();
    ClearChangedProperties();
}

int32_t TopPart::BombCount() const { return m_cntBombs->Value(); }
void TopPart::setBombCount(int32_t New_BombCount) { m_cntBombs->setValue(fuse::ToInt16(New_BombCount)); }

int32_t TopPart::TimerValue() const { return m_cntTimer->Value(); }
void TopPart::setTimerValue(int32_t New_TimerValue) { m_cntTimer->setValue(fuse::ToInt16(New_TimerValue)); }

bool TopPart::TimerEnabled() const { return m_cntTimer->TimerEnabled(); }
void TopPart::setTimerEnabled(bool New_TimerEnabled) { m_cntTimer->setTimerEnabled(New_TimerEnabled); }

bool TopPart::ReverseTimer() const { return m_cntTimer->ReverseTimer(); }
void TopPart::setReverseTimer(bool New_ReverseTimer) {
    m_cntTimer->setReverseTimer(New_ReverseTimer);
    PropertyChanged(kTopReverseTimerKey);
}

void TopPart::setSmilyFace(int32_t New_SmilyFace) {
    // The face already shown was described when it was set: nothing to do. Every release of a
    // flood asks for the smile again, tens of thousands of times on the largest field.
    if (m_imgSmily->Picture(kFaceElement) == New_SmilyFace) return;
    // Every id is looked up, 0 included (which would clear a picture element): an id outside
    // the artwork set is the caller's error, and the face keeps its picture.
    (void)surface::LoadBitmap(New_SmilyFace);
    m_imgSmily->SetPicture(kFaceElement, New_SmilyFace);
    m_faceAccessible->setAccessibleDescription(FaceDescription(New_SmilyFace));
    const QString name = FaceName(New_SmilyFace, m_cntTimer->Value());
    if (name != m_faceAccessible->accessibleName()) m_faceAccessible->setAccessibleName(name);
}

int32_t TopPart::ShownFace() const { return m_imgSmily->Picture(kFaceElement); }

void TopPart::StartTimer() { m_cntTimer->setTimerEnabled(true); }
void TopPart::PauseTimer() { m_cntTimer->setTimerEnabled(false); }
void TopPart::ResetTimer() { m_cntTimer->setValue(0); }

void TopPart::IncrementTimer(int32_t IncrementBy) {
    m_cntTimer->setValue(fuse::Saturate16(static_cast<long long>(m_cntTimer->Value()) + IncrementBy));
}

QRect TopPart::FaceGeometry() const { return m_imgSmily->Geometry(kFaceElement); }

void TopPart::imgSmily_MouseDown(int16_t, int16_t, float, float) { setSmilyFace(artwork::face::kPressed); }
void TopPart::imgSmily_MouseUp(int16_t, int16_t, float, float) { setSmilyFace(artwork::face::kSmile); }
void TopPart::imgSmily_Click() { emit Click(); }

void TopPart::InitProperties() {}

void TopPart::ReadProperties(const surface::PropertyBag& bag) {
    m_cntTimer->setReverseTimer(bag.ReadFlag(kTopReverseTimerKey, false));
}

void TopPart::WriteProperties(surface::PropertyBag& bag) const {
    bag.WriteFlag(kTopReverseTimerKey, m_cntTimer->ReverseTimer(), false);
}

void TopPart::ReadTwipsPerPixel() {
    m_twipsPerPixelY = surface::TwipsPerPixelY();
    m_twipsPerPixelX = surface::TwipsPerPixelX();
}

// Counters 6 pixels in from the left and right edges; the face centred, its position worked
// out in twips as a fractional value and rounded to whole pixels, halves up (a 37-pixel strip
// puts it at y 5.5, shown at 6).
void TopPart::LayOut() {
    const int w = width();
    const int h = height();
    m_cntBombs->move(kCounterMargin, kCounterMargin);
    m_cntTimer->move(w - kCounterMargin - m_cntTimer->width(), kCounterMargin);

    const QRect face = m_imgSmily->Geometry(kFaceElement);
    const double leftTwips =
        double(w) * m_twipsPerPixelX / 2.0 - double(face.width()) * m_twipsPerPixelX / 2.0;
    const double topTwips =
        double(h) * m_twipsPerPixelY / 2.0 - double(face.height()) * m_twipsPerPixelY / 2.0;
    const int left = surface::PixelsFromTwips(leftTwips, m_twipsPerPixelX);
    const int top = surface::PixelsFromTwips(topTwips, m_twipsPerPixelY);
    m_imgSmily->Move(kFaceElement, left, top);
    m_faceAccessible->setGeometry(m_imgSmily->Geometry(kFaceElement));
}

void TopPart::resizeEvent(QResizeEvent* event) {
    CompositeControl::resizeEvent(event);
    LayOut();
}

// Tooltips say what the face and the counters are. The strip answers for all three (the counters
// pass the question up), so their names for assistive tools stay as they are.
bool TopPart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return surface::CompositeControl::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    QRect place;
    if (m_imgSmily->Geometry(kFaceElement).contains(help->pos())) {
        tip = tr("New game");
        place = m_imgSmily->Geometry(kFaceElement);
    } else if (m_cntBombs->geometry().contains(help->pos())) {
        tip = tr("Bombs left");
        place = m_cntBombs->geometry();
    } else if (m_cntTimer->geometry().contains(help->pos())) {
        tip = tr("Time");
        place = m_cntTimer->geometry();
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), tip, this, place);
    return true;
}

void TopPart::paintEvent(QPaintEvent* event) {
    ReadTwipsPerPixel();
    QPainter painter(this);
    ClearSurface(painter, rect());
    surface::PaintBevel(painter, width(), height(), surface::Sunken(kTopFrameRings));
    m_imgSmily->Paint(painter, event->rect());
}

#include "toppart.moc"

#include "moc_toppart.cpp"
