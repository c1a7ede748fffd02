#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/SinCos.h"

namespace engine {

class Action;
class ActionManager;
class Scheduler;
class Renderer;
struct Touch;

// Identifies a scheduled member function so it can be unscheduled later. Built from the bytes of
// a pointer-to-member, or from a name for plain callbacks.
struct ScheduleKey {
    std::string bytes;
    bool operator==(const ScheduleKey&) const = default;

    template <typename T>
    static ScheduleKey of(void (T::*fn)(float)) {
        ScheduleKey key;
        key.bytes.assign(reinterpret_cast<const char*>(&fn), sizeof(fn));
        return key;
    }
    static ScheduleKey named(const std::string& name) { return {"#" + name}; }
};

inline constexpr unsigned kRepeatForever = 0xfffffffeu;
inline constexpr int kInvalidTag = -1;

// The scene-graph node: position in points (origin bottom-left, y up), anchor point in the unit
// square, rotation in degrees clockwise, skew in degrees, z-order with ties kept in insertion
// order. The node-to-parent transform is cached until a transform property changes.
// Aligned to a cache line, so that the drawing state at its start spans two lines, not three.
class alignas(64) Node : public Ref {
public:
    [[nodiscard]] static RefPtr<Node> create();
    Node();
    ~Node() override;

    // --- transform properties ---
    // Not virtual, and inline: moves set it on thousands of nodes a frame, and no node kind
    // does more than store it.
    void setPosition(const Vec2& p) {
        m_position = p;
        setTransformDirty();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return m_anchorPointInPoints; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    // Scale and rotation as the position: set on many nodes a frame, stored and nothing more.
    void setScale(float s) {
        m_scaleX = m_scaleY = s;
        setTransformDirty();
    }
    void setScaleX(float s) {
        m_scaleX = s;
        setTransformDirty();
    }
    void setScaleY(float s) {
        m_scaleY = s;
        setTransformDirty();
    }
    float getScale() const { return m_scaleX; }  // meaningful when both axes agree
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    void setRotation(float degrees) {
        m_rotation = degrees;
        setTransformDirty();
    }
    float getRotation() const { return m_rotation; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    // --- appearance ---
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_own.opacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_own.color; }
    // When on, children draw with this node's opacity / colour multiplied into theirs.
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // What the node draws with after cascading, valid during and after a draw.
    uint8_t getDisplayedOpacity() const { return m_shown.opacity; }
    const Color3B& getDisplayedColor() const { return m_shown.color; }

    // --- hierarchy ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Takes a child straight from its create(); the parent holds it from here on.
    template <typename N>
    requires std::derived_from<N, Node>
    void addChild(const RefPtr<N>& child) { addChild(static_cast<Node*>(child.get())); }
    template <typename N>
    requires std::derived_from<N, Node>
    void addChild(const RefPtr<N>& child, int zOrder) {
        addChild(static_cast<Node*>(child.get()), zOrder);
    }
    template <typename N>
    requires std::derived_from<N, Node>
    void addChild(const RefPtr<N>& child, int zOrder, int tag) {
        addChild(static_cast<Node*>(child.get()), zOrder, tag);
    }
    Node* getChildByTag(int tag) const;
    const std::vector<RefPtr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup) { removeAllChildren(cleanup); }
    virtual void reorderChild(Node* child, int zOrder);
    void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and scheduled callbacks of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- transforms ---
    virtual AffineTransform nodeToParentTransform();
    AffineTransform parentToNodeTransform();
    AffineTransform nodeToWorldTransform();
    AffineTransform worldToNodeTransform();
    Vec2 convertToNodeSpace(const Vec2& worldPoint);
    Vec2 convertToWorldSpace(const Vec2& nodePoint);
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint);
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint);
    Vec2 convertTouchToNodeSpace(const Touch& touch);
    Vec2 convertTouchToNodeSpaceAR(const Touch& touch);
    // Content rectangle in the parent's space.
    Rect boundingBox();
    void setTransformDirty() {
        m_transformDirty = true;
        m_inverseDirty = true;
    }
    bool isTransformDirty() const { return m_transformDirty; }

    // --- actions ---
    Action* runAction(Action* action);
    // Takes the action straight from its create(); the node holds it while it runs.
    template <typename A>
    requires std::derived_from<A, Action> Action* runAction(const RefPtr<A>& action) {
        return runAction(static_cast<Action*>(action.get()));
    }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- scheduling ---
    // Calls update(dt) every frame; lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    template <typename T>
    void schedule(void (T::*fn)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleCallback(
            ScheduleKey::of(fn), [self, fn](float dt) { (self->*fn)(dt); }, interval, repeat,
            delay);
    }
    template <typename T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        schedule(fn, 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleCallback(ScheduleKey::of(fn));
    }
    template <typename T>
    bool isScheduled(void (T::*fn)(float)) const {
        return isCallbackScheduled(ScheduleKey::of(fn));
    }
    void scheduleCallback(const ScheduleKey& key, std::function<void(float)> fn, float interval,
                          unsigned repeat = kRepeatForever, float delay = 0);
    void unscheduleCallback(const ScheduleKey& key);
    bool isCallbackScheduled(const ScheduleKey& key) const;
    void unscheduleAllSelectors();

    // Virtual so that a node driving nodes it holds elsewhere in the tree (a skeleton and its
    // parts) can pause and resume them with itself.
    virtual void pauseSchedulerAndActions();
    virtual void resumeSchedulerAndActions();

    // --- drawing ---
    // Draws this node and its children; parentTransform maps the parent's space to the output.
    // One walk for every kind of node (kinds draw their own content in draw), and not virtual,
    // so that a parent's loop over its children takes each child's visit inline.
    void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the node's own content with its world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform);

    // Engine services the node was built with.
    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }

protected:
    void sortChildrenIfNeeded() const;
    void insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);
    // Whether this node passes its opacity or colour down to its children.
    bool cascades() const { return m_cascadeOpacity || m_cascadeColor; }
    // Inline for the common case: most parents pass nothing down, and then what is shown is the
    // node's own, without arithmetic. The walk asks the parent once for all its children.
    void updateDisplayedAppearance(bool parentCascades) {
        if (!parentCascades) {
            m_shown = m_own;
            return;
        }
        cascadeAppearance();
    }
    void cascadeAppearance();
    // nodeToParentTransform's work when a property changed.
    void buildTransform();
    void buildSkewedTransform();
    // The position the transform translates to: the anchor's place, or the node's corner when
    // the anchor is ignored for positioning.
    Vec2 placedPosition() const {
        return m_ignoreAnchorPointForPosition ? m_position + m_anchorPointInPoints : m_position;
    }
    SinCos turn();
    // visit's step for one node, inline in the loop over children as well, so that drawing a
    // leaf (most nodes) costs no call beyond its own draw.
    void visitNode(Renderer& renderer, const AffineTransform& parentTransform,
                   bool parentCascades);
    // visit's walk of the children around the node's own drawing.
    void visitWithChildren(Renderer& renderer, const AffineTransform& world);

    // What drawing a frame reads and writes of every node comes first: with the reference
    // count before it, it fills the node's first 128 bytes, so that a visit touches two cache
    // lines of a node (a frame of many sprites waits on those more than on arithmetic). Colder
    // state follows.
    Vec2 m_position;
    bool m_transformDirty = true;
    bool m_inverseDirty = true;
    // Kept with what they say, so that building a transform tests a flag, not two floats.
    bool m_anchorOffsets = false;  // m_anchorPointInPoints is not the origin
    bool m_skewed = false;         // a skew is not 0
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    Vec2 m_anchorPointInPoints;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    // The sine and cosine of the last rotation the transform was built with: nodes that move
    // without turning (most of those actions drive) need no new ones.
    float m_turnRotation = 0;
    float m_turnSin = 0, m_turnCos = 1;
    // Each colour with its opacity, one word that moves as one: what is shown is copied from
    // the node's own every frame, and a sprite hands both to its quad.
    struct Tint {
        Color3B color;
        uint8_t opacity = 255;
    };
    static_assert(sizeof(Tint) == 4, "a tint is one word");
    Tint m_own;
    Tint m_shown;
    AffineTransform m_transform;
    int m_zOrder = 0;
    Node* m_parent = nullptr;
    mutable std::vector<RefPtr<Node>> m_children;

    mutable bool m_childrenNeedSort = false;
    bool m_running = false;
    float m_skewX = 0, m_skewY = 0;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    AffineTransform m_inverse;
    int m_tag = kInvalidTag;
    uint64_t m_orderOfArrival = 0;
    void* m_userData = nullptr;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
};

}  // namespace engine
