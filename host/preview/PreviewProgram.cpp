/*
 * Renders a preview subject frame by frame into one numbered contact sheet and saves it as a
 * picture. The subject is played twice: the first pass measures a box that holds every frame, the
 * second draws each frame into its cell using that box. Both passes start with a restart and step
 * through the same frame numbers, so the measured box fits what is drawn. The director is shared
 * state throughout: it gets a scene before the subject is built, a renderer only while drawing,
 * and a reset at the end.
 */
#include "host/preview/PreviewProgram.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "App/Boot/AppDelegate.h"
#include "App/Constants.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelTTF.h"
#include "host/preview/ContactSheet.h"
#include "host/preview/DrawnBounds.h"
#include "host/preview/ScenePreview.h"
#include "host/preview/SkeletonPreview.h"
#include "host/preview/ThrowerPreview.h"

namespace host {

namespace {

constexpr int kExitFailure = 1;
const engine::Color4B kBackground{235, 235, 235, 255};
const engine::Color4B kOutline{230, 30, 30, 255};
const engine::Color3B kLabelColour{40, 40, 40};
constexpr float kLabelFontSize = 16;
// The box every frame of the subject fits in, found by playing it through once; none when no
// frame shows anything.
std::optional<engine::Rect> contentBounds(PreviewSubject& subject, int cells) {
    std::optional<engine::Rect> all;
    subject.restart();
    for (int i = 0; i < cells; ++i) {
        subject.showFrame(i);
        if (auto box = drawnBounds(subject.stage())) all = all ? all->unionWithRect(*box) : *box;
        for (const auto& outline : subject.colliderOutlines())
            for (const engine::Vec2& p : outline) {
                // Outline corners join as boxes of no size, so collider lines reaching past the
                // art still fit in the cell.
                const engine::Rect point{p, {0, 0}};
                all = all ? all->unionWithRect(point) : point;
            }
    }
    return all;
}

// The device constants of a screen size, as start-up and the splash screen set them, for the
// length of one preview; the ones before come back after, so a run leaves no trace.
class DeviceConstants {
public:
    // The old values are saved in the initialiser list, before the body overwrites them.
    explicit DeviceConstants(engine::Size screen)
        : m_long(ISLONG), m_ipad(ISIPAD), m_scale(g_contentScaleFactor), m_ad(g_adNumber) {
        // With no design size chosen yet the frame is what the constants read.
        engine::Director::getInstance()->setFrameSize(
            AppDelegate::chooseDesignSize(screen.width, screen.height));
        Constants::initConstants();
    }
    ~DeviceConstants() {
        ISLONG = m_long;
        ISIPAD = m_ipad;
        g_contentScaleFactor = m_scale;
        g_adNumber = m_ad;
    }
    // A copy would write the saved values back a second time, at the end of its own life.
    DeviceConstants(const DeviceConstants&) = delete;
    DeviceConstants& operator=(const DeviceConstants&) = delete;

private:
    bool m_long;
    bool m_ipad;
    float m_scale;
    int m_ad;
};

}  // namespace

PreviewProgram::PreviewProgram(PreviewRequest request, bool colliders, std::string outPath,
                               engine::Size screenSize)
    : m_request(std::move(request)),
      m_colliders(colliders),
      m_outPath(std::move(outPath)),
      m_screenSize(screenSize) {}

std::unique_ptr<PreviewSubject> PreviewProgram::makeSubject(std::string& error) const {
    // This kind has no failure path here; the other two can return null and get `error` to explain
    // it.
    if (m_request.kind == PreviewRequest::Kind::Thrower)
        return std::make_unique<ThrowerPreview>(m_request.gender, m_request.look, m_request.weapon);
    if (m_request.kind == PreviewRequest::Kind::Scene)
        return ScenePreview::create(m_request.scene, m_request.gender, m_request.look,
                                    m_request.weapon, m_colliders, error);
    return SkeletonPreview::create(m_request.file, m_request.root, m_request.animation, m_colliders,
                                   error);
}

int PreviewProgram::run() {
    std::optional<DeviceConstants> device;
    // Set before the subject is built, so a scene is laid out for the asked-for screen. The
    // optional lives until the function returns, which keeps the constants in force through both
    // passes.
    if (m_request.kind == PreviewRequest::Kind::Scene) device.emplace(m_screenSize);
    engine::Director* director = engine::Director::getInstance();
    // The subject runs inside a screen so its actions and schedules are live.
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director->runWithScene(scene.get());
    director->step(0);

    std::string error;
    std::unique_ptr<PreviewSubject> subject = makeSubject(error);
    if (!subject) {
        ENGINE_LOG_ERROR("preview: %s", error.c_str());
        director->reset();
        return kExitFailure;
    }
    scene->addChild(&subject->stage());
    int cells = subject->frameCount();
    // Cut down before measuring, so frames that won't be drawn can't enlarge the cells.
    if (cells > kMaxCells) {
        ENGINE_LOG_WARN("preview: %d frames; the sheet shows the first %d", cells, kMaxCells);
        cells = kMaxCells;
    }
    // A sheet of empty cells would look like a written preview and hide the broken art.
    const std::optional<engine::Rect> content = contentBounds(*subject, cells);
    if (!content) {
        ENGINE_LOG_ERROR("preview: nothing to draw: %s", subject->whyNothingShows().c_str());
    }
    // With no content the drawing is skipped altogether, and no file is written.
    const bool written = content && drawSheet(*subject, cells, *content);
    // The subject goes first, while the director still holds its scene; the device constants come
    // back last, when the function returns.
    subject.reset();
    director->reset();
    director->setRenderer(nullptr);
    if (!written) return kExitFailure;
    // Only a saved sheet puts its path on standard output, so a caller can take that line as
    // success.
    std::printf("%s\n", m_outPath.c_str());
    return 0;
}

bool PreviewProgram::drawSheet(PreviewSubject& subject, int cells, const engine::Rect& content) {
    const ContactSheet sheet(cells, content);
    auto renderer = engine::SdlRenderer::createHeadless(sheet.pixelWidth(), sheet.pixelHeight());
    if (!renderer) return false;
    engine::Director* director = engine::Director::getInstance();
    // The frame size has to be set before the transform below is read, since that transform maps
    // design space onto this frame.
    director->setFrameSize({float(sheet.pixelWidth()), float(sheet.pixelHeight())});
    director->setRenderer(renderer.get());
    const engine::AffineTransform root = director->designToFrameTransform();

    renderer->beginFrame(kBackground);
    engine::RefPtr<engine::LabelTTF> label =
        engine::LabelTTF::create("0", engine::FontCache::kDefaultFont, kLabelFontSize);
    label->setColor(kLabelColour);
    // Label centres are already scaled, so the digits must shrink with them: at a scale of 0.5 the
    // 16-point number is drawn at 8.
    label->setScale(sheet.scale());
    // Measuring has already played the subject to its last frame, so it goes back to the start
    // before drawing.
    subject.restart();
    for (int i = 0; i < cells; ++i) {
        subject.showFrame(i);
        // The cell's transform applies first, taking the subject into sheet pixels, then `root`
        // takes those to the frame. The label below is placed in sheet pixels already and needs
        // `root` alone.
        const engine::AffineTransform cell = sheet.cellTransform(i).concat(root);
        subject.stage().visit(*renderer, cell);
        if (m_colliders)
            for (const auto& outline : subject.colliderOutlines())
                renderer->drawPolyline(outline.data(), outline.size(), true, kOutline, cell);
        label->setString(subject.cellLabel(i));
        label->setPosition(sheet.labelCentre(i));
        label->visit(*renderer, root);
    }
    renderer->endFrame();

    const std::filesystem::path out(m_outPath);
    std::error_code ignored;
    // A bare file name has no parent, so there is nothing to create. A failure here isn't reported
    // on its own, because saving into a missing directory fails below.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ignored);
    const bool saved = renderer->saveScreenshot(m_outPath);
    // The renderer is owned by this function and dies on return, so the director must let go of
    // its pointer first.
    director->setRenderer(nullptr);
    return saved;
}

}  // namespace host
