/*
 * Draws a cartoon player onto a Canvas from a FigureSpec. LimbsFor gives each Pose a fixed set of
 * joint positions in units of figure height. FigureDrawer turns those into canvas points,
 * mirroring x about the spec's x and raising the body by the pose's lift. It paints back to front:
 * legs, shorts, shirt, head, then arms, with the ball drawn before or after the arms depending on
 * the pose. Most parts get a dark outline by filling a grown copy in ink first. Reach reports how
 * far above the soles a pose extends.
 */
#include "Figure.h"

#include <algorithm>
#include <optional>

#include "Motifs.h"
#include "PixelFont.h"
#include "TeamColours.h"

namespace {
// Joint positions in figure heights: x to the figure's left as we look at it, y upwards
// from the soles.
struct Joint {
    float x;
    float y;
};

struct Limbs {
    Joint leftElbow, leftHand, rightElbow, rightHand;
    Joint leftKnee, leftAnkle, rightKnee, rightAnkle;
    // Empty for poses with nothing in hand; Draw then skips the ball entirely.
    std::optional<Joint> ball;
    float lift;  // the whole body off the floor, in a jump
    // Decides only whether the ball is painted before or after the arms.
    bool ballInFront;
};

// clang-format off
// Per pose: left elbow and hand, right elbow and hand, left knee and ankle, right knee and
// ankle, the ball if held, the jump, and whether the ball is in front of the arms.
Limbs LimbsFor(Pose pose) {
    // Any pose value not listed falls through to the Stride joints.
    switch (pose) {
        case Pose::Dribble:
            return {{-0.22f, 0.63f}, {-0.2f, 0.5f}, {0.21f, 0.6f}, {0.25f, 0.45f},
                    {-0.1f, 0.25f}, {-0.13f, 0.03f}, {0.09f, 0.27f}, {0.11f, 0.03f},
                    Joint{0.28f, 0.2f}, 0.0f, true};
        case Pose::Shoot:
            return {{-0.14f, 0.98f}, {-0.05f, 1.1f}, {0.15f, 0.99f}, {0.06f, 1.12f},
                    {-0.07f, 0.25f}, {-0.08f, 0.03f}, {0.07f, 0.25f}, {0.08f, 0.03f},
                    Joint{0.0f, 1.19f}, 0.06f, true};
        case Pose::Reach:
            return {{-0.26f, 0.71f}, {-0.34f, 0.63f}, {0.17f, 0.99f}, {0.18f, 1.17f},
                    {-0.11f, 0.32f}, {-0.06f, 0.15f}, {0.08f, 0.24f}, {0.09f, 0.03f},
                    Joint{0.18f, 1.25f}, 0.08f, true};
        case Pose::Celebrate:
            return {{-0.23f, 0.97f}, {-0.3f, 1.12f}, {0.23f, 0.97f}, {0.3f, 1.12f},
                    {-0.11f, 0.25f}, {-0.15f, 0.03f}, {0.11f, 0.25f}, {0.15f, 0.03f},
                    std::nullopt, 0.0f, true};
        case Pose::Hold:
            return {{-0.2f, 0.58f}, {-0.08f, 0.53f}, {0.2f, 0.58f}, {0.08f, 0.53f},
                    {-0.08f, 0.25f}, {-0.09f, 0.03f}, {0.08f, 0.25f}, {0.09f, 0.03f},
                    Joint{0.0f, 0.53f}, 0.0f, false};
        case Pose::Stand:
            return {{-0.19f, 0.63f}, {-0.2f, 0.49f}, {0.19f, 0.63f}, {0.2f, 0.49f},
                    {-0.08f, 0.25f}, {-0.09f, 0.03f}, {0.08f, 0.25f}, {0.09f, 0.03f},
                    std::nullopt, 0.0f, true};
        case Pose::Stride:
        default:
            return {{-0.21f, 0.69f}, {-0.16f, 0.84f}, {0.19f, 0.65f}, {0.15f, 0.54f},
                    {-0.1f, 0.27f}, {-0.16f, 0.04f}, {0.09f, 0.31f}, {0.14f, 0.12f},
                    std::nullopt, 0.02f, true};
    }
}
// clang-format on

class FigureDrawer {
public:
    // The outline width is 0.8% of the figure height, at least one pixel, so a height of 200 gives
    // 1.6. m_spec keeps a reference, so the spec must outlive the drawer, which it does inside
    // Figure::Draw.
    FigureDrawer(Canvas& canvas, const FigureSpec& desc)
        : m_canvas(canvas),
          m_spec(desc),
          m_limbs(LimbsFor(desc.pose)),
          m_ink(std::max(1.0f, desc.height * 0.008f)) {}

    // Order matters because each fill covers what came before: the shorts hide the tops of the
    // thighs, the shirt covers the shorts' waist, and the arms lie over the shirt.
    void Draw() {
        DrawLeg(m_limbs.leftKnee, m_limbs.leftAnkle, -1);
        DrawLeg(m_limbs.rightKnee, m_limbs.rightAnkle, 1);
        DrawShorts();
        DrawShirt();
        DrawHead();
        // Only Hold sets ballInFront to false, so its ball sits under the arms and the hands
        // appear to wrap over it.
        if (m_limbs.ball && !m_limbs.ballInFront) {
            DrawBall();
        }
        DrawArm(m_limbs.leftElbow, m_limbs.leftHand, -1);
        DrawArm(m_limbs.rightElbow, m_limbs.rightHand, 1);
        if (m_limbs.ball && m_limbs.ballInFront) {
            DrawBall();
        }
    }

private:
    Point At(Joint joint) const {
        // Canvas y grows downward, so heights are subtracted from footY. With footY 300, height
        // 200, joint y 0.5 and lift 0.06, the point lands at y = 300 - 112 = 188.
        const float side = m_spec.mirrored ? -1.0f : 1.0f;
        return {m_spec.x + side * joint.x * m_spec.height,
                m_spec.footY - (joint.y + m_limbs.lift) * m_spec.height};
    }
    float Size(float fraction) const { return fraction * m_spec.height; }

    // The grown shape is filled in ink first and the shape itself on top, leaving an ink ring
    // m_ink wide.
    void Inked(const Shape& shape, const Paint& paint) {
        m_canvas.Fill(shape.Grown(m_ink), team::kInk);
        m_canvas.Fill(shape, paint);
    }

    void DrawLeg(Joint knee, Joint ankle, int side) {
        // Hips sit at a fixed place for every pose; only the knees and ankles change.
        const Point hip = At({side * 0.07f, 0.45f});
        const Point k = At(knee);
        const Point a = At(ankle);
        Inked(Shape::Segment(hip, k, Size(0.075f)).Union(Shape::Segment(k, a, Size(0.06f))), m_spec.skin);
        // Socks in the trim colour, then the shoe.
        const Point sockTop{a.x + (k.x - a.x) * 0.35f, a.y + (k.y - a.y) * 0.35f};
        // The sock covers the 35% of the shin nearest the ankle. The trim stripe runs from 10% to
        // 25% of the way down it.
        m_canvas.Fill(Shape::Segment(sockTop, a, Size(0.062f)), team::kWhite);
        m_canvas.Fill(
            Shape::Segment({sockTop.x + (a.x - sockTop.x) * 0.1f, sockTop.y + (a.y - sockTop.y) * 0.1f},
                           {sockTop.x + (a.x - sockTop.x) * 0.25f, sockTop.y + (a.y - sockTop.y) * 0.25f},
                           Size(0.062f)),
            m_spec.kit.trim);
        // Combined with the flip in At, this makes each shoe's toe point away from the body's
        // centre line, whether mirrored or not.
        const float toe = m_spec.mirrored ? -side : side;
        Inked(Shape::Ellipse(a.x + toe * Size(0.025f), a.y + Size(0.015f), Size(0.055f), Size(0.028f)),
              team::kWhite);
        m_canvas.Fill(Shape::Rect(a.x + toe * Size(0.025f) - Size(0.05f), a.y + Size(0.022f),
                                  a.x + toe * Size(0.025f) + Size(0.05f), a.y + Size(0.045f)),
                      m_spec.kit.jersey);
    }

    void DrawShorts() {
        // The notch at (0, 0.38) separates the two legs of the shorts.
        const Shape shorts = Shape::Polygon(
            {ToPoint(-0.135f, 0.53f), ToPoint(0.135f, 0.53f), ToPoint(0.16f, 0.33f), ToPoint(0.02f, 0.33f),
             ToPoint(0.0f, 0.38f), ToPoint(-0.02f, 0.33f), ToPoint(-0.16f, 0.33f)});
        Inked(shorts, m_spec.kit.shorts);
        const Point a = At({-0.155f, 0.36f});
        const Point b = At({-0.02f, 0.36f});
        // These are trim bands near the hem of each leg.
        m_canvas.Fill(Shape::Segment(a, b, Size(0.018f)), m_spec.kit.trim);
        m_canvas.Fill(Shape::Segment(At({0.02f, 0.36f}), At({0.155f, 0.36f}), Size(0.018f)), m_spec.kit.trim);
    }

    Point ToPoint(float x, float y) const { return At({x, y}); }

    void DrawShirt() {
        const Shape shirt =
            Shape::Polygon({ToPoint(-0.15f, 0.81f), ToPoint(-0.07f, 0.82f), ToPoint(0.0f, 0.77f),
                            ToPoint(0.07f, 0.82f), ToPoint(0.15f, 0.81f), ToPoint(0.12f, 0.7f),
                            ToPoint(0.125f, 0.5f), ToPoint(-0.125f, 0.5f), ToPoint(-0.12f, 0.7f)});
        const Point left = At({-0.15f, 0.8f});
        const Point right = At({0.15f, 0.5f});
        // The gradient runs from 15% toward white at the upper shoulder to 25% toward black at the
        // opposite hip.
        Inked(shirt, Paint::Linear(left.x, left.y, Mix(m_spec.kit.jersey, team::kWhite, 0.15f), right.x,
                                   right.y, Mix(m_spec.kit.jersey, team::kBlack, 0.25f)));
        // Trim round the neck and down the sides.
        m_canvas.Fill(Shape::Segment(At({-0.07f, 0.82f}), At({0.0f, 0.77f}), Size(0.016f))
                          .Union(Shape::Segment(At({0.0f, 0.77f}), At({0.07f, 0.82f}), Size(0.016f))),
                      m_spec.kit.trim);
        m_canvas.Fill(Shape::Segment(At({-0.118f, 0.69f}), At({-0.122f, 0.52f}), Size(0.012f))
                          .Union(Shape::Segment(At({0.118f, 0.69f}), At({0.122f, 0.52f}), Size(0.012f))),
                      m_spec.kit.trim);
        // No number is drawn for an empty string. The cell size and its outline, 45% of the cell,
        // are each held to at least one pixel.
        if (!m_spec.number.empty()) {
            const float cell = PixelFont::CellToFit(m_spec.number, Size(0.17f), Size(0.024f));
            const Point chest = At({0.0f, 0.72f});
            Motifs::Label(m_canvas, m_spec.number, chest.x, chest.y, std::max(1.0f, cell),
                          m_spec.kit.lettering, m_spec.kit.trim, std::max(1.0f, cell * 0.45f));
        }
    }

    void DrawHead() {
        const Point neck = At({0.0f, 0.79f});
        const Point centre = At({0.0f, 0.905f});
        // The neck is a short segment running 0.06 heights up from the neck point, outlined by
        // hand the same way Inked does it.
        m_canvas.Fill(Shape::Segment(neck, {neck.x, neck.y - Size(0.06f)}, Size(0.055f)).Grown(m_ink),
                      team::kInk);
        m_canvas.Fill(Shape::Segment(neck, {neck.x, neck.y - Size(0.06f)}, Size(0.055f)), m_spec.skin);
        const float r = Size(0.072f);
        // Curly and Long hair masses are drawn before the ears and face, so the face covers their
        // lower part.
        if (m_spec.hair == Hair::Curly) {
            Inked(Shape::Circle(centre.x, centre.y - r * 0.35f, r * 1.22f), m_spec.hairColour);
        }
        if (m_spec.hair == Hair::Long) {
            Inked(Shape::RoundRect(centre.x - r * 1.15f, centre.y - r * 1.1f, centre.x + r * 1.15f,
                                   centre.y + r * 1.1f, r * 0.8f),
                  m_spec.hairColour);
        }
        // Ears, then the face.
        Inked(Shape::Circle(centre.x - r * 0.98f, centre.y + r * 0.1f, r * 0.22f), m_spec.skin);
        Inked(Shape::Circle(centre.x + r * 0.98f, centre.y + r * 0.1f, r * 0.22f), m_spec.skin);
        Inked(Shape::Ellipse(centre.x, centre.y, r * 0.95f, r * 1.05f), m_spec.skin);
        // The hair cap comes after the face so it sits over the forehead.
        DrawHair(centre, r);
        DrawFace(centre, r);
    }

    void DrawHair(Point centre, float r) {
        // The rectangle removes everything below 0.45r above the centre, leaving only the crown of
        // the ellipse.
        const Shape top = Shape::Ellipse(centre.x, centre.y - r * 0.35f, r * 1.0f, r * 0.78f)
                              .Subtract(Shape::Rect(centre.x - 2 * r, centre.y - r * 0.45f, centre.x + 2 * r,
                                                    centre.y + 2 * r));
        switch (m_spec.hair) {
            case Hair::Short:
            case Hair::Long:
            case Hair::Curly:
                m_canvas.Fill(top, m_spec.hairColour);
                break;
            case Hair::Shaved:
                // Shaved uses the same cap at 45% opacity so the skin shows through.
                m_canvas.Fill(top, m_spec.hairColour, 0.45f);
                break;
            case Hair::Headband:
                m_canvas.Fill(top, m_spec.hairColour);
                // The band spans from 0.62r to 0.35r above the centre and is clipped to the head's
                // outline.
                m_canvas.Fill(
                    Shape::Rect(centre.x - r, centre.y - r * 0.62f, centre.x + r, centre.y - r * 0.35f)
                        .Intersect(Shape::Ellipse(centre.x, centre.y, r * 1.0f, r * 1.08f)),
                    m_spec.kit.trim);
                break;
        }
    }

    void DrawFace(Point centre, float r) {
        // Eyes and the smile line are kept at least 0.8 pixels wide so they survive on small
        // figures.
        const float eye = std::max(0.8f, r * 0.12f);
        m_canvas.Fill(Shape::Circle(centre.x - r * 0.35f, centre.y - r * 0.05f, eye), team::kInk);
        m_canvas.Fill(Shape::Circle(centre.x + r * 0.35f, centre.y - r * 0.05f, eye), team::kInk);
        // Only the part of the ring below 0.35r under the centre remains, which is the lower arc.
        const Shape smile =
            Shape::Circle(centre.x, centre.y + r * 0.05f, r * 0.5f)
                .Outline(std::max(0.8f, r * 0.1f))
                .Intersect(Shape::Rect(centre.x - r, centre.y + r * 0.35f, centre.x + r, centre.y + r));
        m_canvas.Fill(smile, team::kInk);
    }

    void DrawArm(Joint elbow, Joint hand, int side) {
        // Shoulders sit at a fixed place for every pose, like the hips.
        const Point shoulder = At({side * 0.13f, 0.78f});
        const Point e = At(elbow);
        const Point h = At(hand);
        Inked(Shape::Segment(shoulder, e, Size(0.058f)).Union(Shape::Segment(e, h, Size(0.05f))),
              m_spec.skin);
        // A wristband in the trim colour.
        const Point band{e.x + (h.x - e.x) * 0.72f, e.y + (h.y - e.y) * 0.72f};
        // The wristband covers 72% to 86% of the way from elbow to hand.
        m_canvas.Fill(
            Shape::Segment(band, {e.x + (h.x - e.x) * 0.86f, e.y + (h.y - e.y) * 0.86f}, Size(0.056f)),
            m_spec.kit.trim);
        Inked(Shape::Circle(h.x, h.y, Size(0.032f)), m_spec.skin);
    }

    void DrawBall() {
        const Point centre = At(*m_limbs.ball);
        // The sign of the last argument flips with mirroring.
        Motifs::Ball(m_canvas, centre.x, centre.y, Size(0.062f), m_spec.mirrored ? -0.3f : 0.3f);
    }

    Canvas& m_canvas;
    const FigureSpec& m_spec;
    Limbs m_limbs;
    float m_ink;
};
}  // namespace

// A fresh drawer is built for each call, so no state carries over between figures.
void Figure::Draw(Canvas& canvas, const FigureSpec& desc) {
    FigureDrawer(canvas, desc).Draw();
}

// The result starts at 0.98, roughly the head top. Each hand adds 0.035, about its radius, and the
// ball adds 0.065, about its radius; the lift is added last. For Shoot: the hands give 1.155, the
// ball gives 1.255, and the lift of 0.06 makes 1.315.
float Figure::Reach(Pose pose) {
    const Limbs limbs = LimbsFor(pose);
    float top = 0.98f;
    for (Joint joint : {limbs.leftHand, limbs.rightHand}) {
        top = std::max(top, joint.y + 0.035f);
    }
    if (limbs.ball) {
        top = std::max(top, limbs.ball->y + 0.065f);
    }
    return top + limbs.lift;
}
