/*
 * Implements the scene tree: nodes hold references to their children and plain pointers back to
 * their parent, and carry position, appearance and life cycle down the tree. Setters only record
 * values; matrices are rebuilt when next asked for, children are sorted when next read, and the
 * shown colour and opacity are combined while drawing. Entering and leaving the running state
 * passes from parent to child and resumes or pauses the node's actions and callbacks. A visit goes
 * from the root down, since each child needs its parent's world matrix and shown appearance first.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/SinCos.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// Numbers rise across the whole process, so two siblings never tie and the later one sorts after
// the earlier at equal z.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

RefPtr<Node> Node::create() {
    return makeRef<Node>();
}

Node::Node()
    : m_scheduler(Director::getInstance()->getScheduler()),
      m_actionManager(Director::getInstance()->getActionManager()) {}

Node::~Node() {
    // Nothing may call back into a node that is gone.
    m_actionManager->forgetTarget(this);
    m_scheduler->forgetTarget(this);
    // A child held by someone else outlives this node, and its plain parent pointer would be left
    // dangling.
    for (auto& child : m_children) child->m_parent = nullptr;
}

// --- transform properties -----------------------------------------------------------------------

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    // The anchor is kept both as a fraction of the size and in points, so this and setContentSize
    // must each recompute the points. For a 100 by 40 node, an anchor of (0.5, 0.5) gives (50,
    // 20).
    m_anchorPointInPoints = {m_contentSize.width * anchor.x, m_contentSize.height * anchor.y};
    m_anchorOffsets = !(m_anchorPointInPoints == Vec2{});
    setTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    m_anchorPointInPoints = {size.width * m_anchorPoint.x, size.height * m_anchorPoint.y};
    m_anchorOffsets = !(m_anchorPointInPoints == Vec2{});
    setTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    m_skewed = m_skewX != 0 || m_skewY != 0;
    setTransformDirty();
}
void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    m_skewed = m_skewX != 0 || m_skewY != 0;
    setTransformDirty();
}
void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_ignoreAnchorPointForPosition) return;
    m_ignoreAnchorPointForPosition = ignore;
    setTransformDirty();
}

// Only the node's own value changes here; what is drawn also depends on the parent and is worked
// out in cascadeAppearance.
void Node::setOpacity(uint8_t opacity) {
    m_own.opacity = opacity;
}
void Node::setColor(const Color3B& color) {
    m_own.color = color;
}

// --- hierarchy ---------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // A null child is passed on with a default, so that the full overload is the one place that
    // reports it.
    addChild(child, child ? child->m_zOrder : 0);
}
void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : 0);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENGINE_LOG_WARN("addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        ENGINE_LOG_WARN("addChild: node already has a parent; ignored");
        return;
    }
    // A node inside its own subtree would make the tree a loop that every walk of it follows
    // for ever (and a reference cycle that never frees).
    if (child == this) {
        ENGINE_LOG_WARN(
            "addChild: a node cannot be its own child; ignored (add it to another "
            "node instead)");
        return;
    }
    // The walk starts at the parent because the node itself was ruled out just above. It costs one
    // step per level of depth, not one per node in the child's subtree.
    for (const Node* above = m_parent; above; above = above->m_parent) {
        if (above == child) {
            ENGINE_LOG_WARN(
                "addChild: the node is an ancestor of its new parent; ignored "
                "(detach the parent from it first, or add the node elsewhere)");
            return;
        }
    }
    child->m_tag = tag;
    insertChild(child, zOrder);
    // Under a running parent the child enters at once. Otherwise it waits for this node's own
    // onEnter, which enters the children it finds.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = nextOrderOfArrival();
    child->m_parent = this;
    // The newcomer has the highest arrival number, so at the end of the list it is out of place
    // only when its z is below the last one's. After a last child at z 5, adding z 5 needs no sort
    // and adding z 3 does. A flag already set stays set.
    if (!m_children.empty() && m_children.back()->m_zOrder > zOrder) m_childrenNeedSort = true;
    m_children.emplace_back(child);
}

void Node::sortChildrenIfNeeded() const {
    if (!m_childrenNeedSort) return;
    std::stable_sort(m_children.begin(), m_children.end(),
                     [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
                         if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
                         return a->m_orderOfArrival < b->m_orderOfArrival;
                     });
    m_childrenNeedSort = false;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : getChildren())
        if (child->m_tag == tag) return child.get();
    return nullptr;
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // A null pointer or a node that is not a child here matches nothing, so the call does nothing.
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // Keep the child alive through its exit callbacks even if we held the last reference.
    RefPtr<Node> child = m_children[index];
    // The exit callbacks and cleanup run while the parent pointer is still set, so they can still
    // reach the parent.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // The exit callbacks may have reshaped our children; find it again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // A callback may have removed the child already; erasing the end iterator would be undefined.
    if (it == m_children.end()) return;
    child->m_parent = nullptr;
    m_children.erase(it);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    child->m_zOrder = zOrder;
    // A fresh arrival number puts the child after its siblings of the same z, even when the z
    // passed in is the one it had.
    child->m_orderOfArrival = nextOrderOfArrival();
    m_childrenNeedSort = true;
}

void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

// --- life cycle --------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added by a callback meanwhile is entered by addChild. The
    // m_running test in the loop then keeps a child from entering twice.
    m_running = true;
    // Children may be added or removed by a child's onEnter; walk a copy.
    auto children = getChildren();
    for (auto& child : children)
        if (child->m_parent == this && !child->m_running) child->onEnter();
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    auto children = getChildren();
    for (auto& child : children)
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Pausing comes first and the flag drops before the children exit, so a child added from their
    // callbacks is not entered under a node that is leaving.
    pauseSchedulerAndActions();
    m_running = false;
    auto children = getChildren();
    for (auto& child : children)
        if (child->m_parent == this && child->m_running) child->onExit();
}

// Reaches the whole subtree, running or not. The list is copied because a child's cleanup may be
// overridden and change it; order does not matter here, so it is not sorted.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    auto children = m_children;
    for (auto& child : children) child->cleanup();
}

// --- transforms --------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() {
    if (m_transformDirty) buildTransform();
    return m_transform;
}

// Rotation is clockwise on screen, so the matrix turns by the negated angle. An unturned node
// finds the cache as it starts, at 0 degrees.
inline SinCos Node::turn() {
    // The sine and cosine are kept with the angle they belong to, so a node that only moves or
    // scales does not compute them again.
    if (m_rotation != m_turnRotation) {
        const SinCos turn = sinCosDegrees(-m_rotation);
        m_turnRotation = m_rotation;
        m_turnCos = turn.cos;
        m_turnSin = turn.sin;
    }
    return {m_turnSin, m_turnCos};
}

void Node::buildTransform() {
    m_transformDirty = false;
    if (m_skewed) {
        buildSkewedTransform();
        return;
    }
    auto [x, y] = placedPosition();
    const auto [s, c] = turn();
    const Vec2 ap = m_anchorPointInPoints;
    // Unturned at scale 2 with the anchor at (50, 20) points, x drops by 100 and y by 40, which
    // leaves the anchor point exactly on the placed position.
    if (m_anchorOffsets) {
        // Fold the anchor offset into the translation instead of a second matrix: the turned,
        // scaled offset -ap, with the signs taken out of its products, which changes no bit.
        x += s * ap.y * m_scaleY - c * ap.x * m_scaleX;
        y -= s * ap.x * m_scaleX + c * ap.y * m_scaleY;
    }
    m_transform =
        AffineTransform::make(c * m_scaleX, s * m_scaleX, -s * m_scaleY, c * m_scaleY, x, y);
}

// Apart from the plain case, which every moving node takes each frame, so that it stays short.
void Node::buildSkewedTransform() {
    auto [x, y] = placedPosition();
    const auto [s, c] = turn();
    const Vec2 ap = m_anchorPointInPoints;
    const AffineTransform skew = AffineTransform::make(
        1, std::tan(degreesToRadians(m_skewY)), std::tan(degreesToRadians(m_skewX)), 1, 0, 0);
    // The left matrix acts first: points are skewed, then scaled and turned, then moved. The
    // anchor offset must go through the skew too, so it is applied as a separate translation below
    // instead of the plain case's folded sums.
    m_transform = skew.concat(
        AffineTransform::make(c * m_scaleX, s * m_scaleX, -s * m_scaleY, c * m_scaleY, x, y));
    if (m_anchorOffsets) m_transform = m_transform.translate(-ap.x, -ap.y);
}

AffineTransform Node::parentToNodeTransform() {
    // A visit may already have rebuilt the forward matrix and cleared m_transformDirty while the
    // inverse is still the old one, so the inverse needs a flag of its own.
    if (m_inverseDirty || m_transformDirty) {
        m_inverse = nodeToParentTransform().invert();
        m_inverseDirty = false;
    }
    return m_inverse;
}

AffineTransform Node::nodeToWorldTransform() {
    AffineTransform t = nodeToParentTransform();
    // Each step applies the next parent's matrix after those below it, up to the root. Nothing is
    // cached for the world matrix, so the cost grows with depth at every call.
    for (Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() {
    return nodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) {
    return worldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) {
    return nodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) {
    // Measured from the anchor instead of the node's origin: with the anchor at (50, 20), the node
    // point (60, 20) becomes (10, 0).
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) {
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}
Vec2 Node::convertTouchToNodeSpace(const Touch& touch) {
    return convertToNodeSpace(touch.getLocation());
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch& touch) {
    return convertToNodeSpaceAR(touch.getLocation());
}

Rect Node::boundingBox() {
    // The box is in the parent's space and covers the content size alone; children reaching
    // outside it do not count.
    return nodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

// --- actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // On a node that is not running the action is added paused, and onEnter resumes it.
    m_actionManager->addAction(action, this, !m_running);
    return action;
}
void Node::stopAllActions() {
    m_actionManager->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    m_actionManager->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    m_actionManager->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return m_actionManager->getActionByTag(tag, this);
}
size_t Node::numberOfRunningActions() const {
    return m_actionManager->numberOfRunningActionsInTarget(this);
}

// --- scheduling --------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a plain pointer to this node; the destructor's forgetTarget is what keeps
    // it from being called afterwards.
    m_scheduler->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}
void Node::unscheduleUpdate() {
    m_scheduler->unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::scheduleCallback(const ScheduleKey& key, std::function<void(float)> fn, float interval,
                            unsigned repeat, float delay) {
    m_scheduler->schedule(this, key, std::move(fn), interval, repeat, delay, !m_running);
}
void Node::unscheduleCallback(const ScheduleKey& key) {
    m_scheduler->unschedule(this, key);
}
bool Node::isCallbackScheduled(const ScheduleKey& key) const {
    return m_scheduler->isScheduled(this, key);
}
void Node::unscheduleAllSelectors() {
    m_scheduler->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
}
void Node::resumeSchedulerAndActions() {
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
}

// --- drawing -----------------------------------------------------------------------------------

void Node::cascadeAppearance() {
    // Needs a parent, and one whose m_shown is already up to date, which holds in a visit because
    // a node updates itself before its children.
    uint8_t parentOpacity = 255;
    Color3B parentColor = Color3B::white();
    if (m_parent->m_cascadeOpacity) parentOpacity = m_parent->m_shown.opacity;
    if (m_parent->m_cascadeColor) parentColor = m_parent->m_shown.color;
    const Color3B& own = m_own.color;
    // The products are computed as int and only the quotient is narrowed to a byte. 255 leaves the
    // other factor unchanged, and 128 under 128 gives 16384 / 255 = 64.
    m_shown = {{static_cast<uint8_t>(own.r * parentColor.r / 255),
                static_cast<uint8_t>(own.g * parentColor.g / 255),
                static_cast<uint8_t>(own.b * parentColor.b / 255)},
               static_cast<uint8_t>(m_own.opacity * parentOpacity / 255)};
}

inline void Node::visitNode(Renderer& renderer, const AffineTransform& parentTransform,
                            bool parentCascades) {
    // Hiding a node skips its whole subtree, and the shown appearance and world matrix are not
    // worked out for it.
    if (!m_visible) return;
    updateDisplayedAppearance(parentCascades);
    const AffineTransform world = nodeToParentTransform().concat(parentTransform);
    // Most nodes are leaves: nothing to sort or walk, and the walk stays out of their way.
    if (m_children.empty())
        draw(renderer, world);
    else
        visitWithChildren(renderer, world);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // A visit from outside has no walk to tell it whether the parent cascades, so it asks the
    // parent; children met during a walk get the answer passed in.
    visitNode(renderer, parentTransform, m_parent && m_parent->cascades());
}

void Node::visitWithChildren(Renderer& renderer, const AffineTransform& world) {
    // The split below relies on the order: the first loop stops at the first z that is not
    // negative, so with z of -1, 0 and 3 only the -1 child is drawn before this node.
    sortChildrenIfNeeded();
    // Children with negative z draw behind this node's own content.
    size_t i = 0;
    for (const bool passes = cascades(); i < m_children.size() && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visitNode(renderer, world, passes);
    draw(renderer, world);
    // Carries on from where the first loop stopped. The cascade setting is asked for again because
    // draw is virtual and an override may have changed it.
    for (const bool passes = cascades(); i < m_children.size(); ++i)
        m_children[i]->visitNode(renderer, world, passes);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
