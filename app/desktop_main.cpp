// The game in a window: the desktop back end's options, then the app's own (--library DIR,
// --root SYMBOL), the library loaded and the root put on the stage; with --script FILE the
// scenario runner drives that window (the game's lines too) and the app exits at the script's end.
// Developer options beside the game: --play-sound ID plays one sound id through the game's sound
// table and exits when it has ended; --text-sheet CODE [--page N] shows one string table in the
// faces the game sets it in; --contact-sheet OUT SHOT... sets screenshots out small on one picture.
#include "app/desktop_main.h"

#include <cstdio>

#ifdef HALVANE_HAS_DESKTOP

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/commands/game_lines.h"
#include "app/script_file.h"
#include "backends/desktop/contact_sheet.h"
#include "backends/desktop/host/desktop_host.h"
#include "backends/desktop/sdl_audio.h"
#include "localisation/language_manager.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"
#include "runtime/stage/shape.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"
#include "shell/services/build_settings.h"
#include "shell/services/language_fonts.h"
#include "shell/root_state/root_state.h"
#include "shell/sound/sound.h"

namespace {

// Hands every play on to the real audio and keeps the channels, so the app knows when all the plays
// of an id have ended.
class WatchedAudio : public rt::Audio {
public:
    explicit WatchedAudio(rt::Audio& audio) : audio_(audio) {}

    std::shared_ptr<rt::SoundChannel> play(const std::string& path, int plays, double volume) override {
        auto channel = audio_.play(path, plays, volume);
        plays_.push_back({path, channel});
        return channel;
    }
    void stopAll() override { audio_.stopAll(); }
    void setMasterVolume(double volume) override { audio_.setMasterVolume(volume); }
    double masterVolume() const override { return audio_.masterVolume(); }

    struct Play {
        std::string path;
        std::shared_ptr<rt::SoundChannel> channel;
    };
    std::vector<Play>& plays() { return plays_; }

private:
    rt::Audio& audio_;
    std::vector<Play> plays_;
};

// The table is the one start-up builds (step 34), so an id plays exactly the files the game plays.
int playSoundAndWait(const rt::desktop::HostOptions& options, const std::string& id) {
    rt::desktop::SdlAudio sdlAudio(rt::desktop::gameDirFor(options));
    if (!sdlAudio.hasDevice()) {
        std::fprintf(stderr, "halvane: no audio device, nothing to hear\n");
        return rt::desktop::kExitSdlFailed;
    }
    WatchedAudio audio(sdlAudio);
    shell::RootState root;
    shell::startupStep34(root, audio, nullptr);
    audio.plays().clear();  // the start sound's three stopped plays that make the held channels

    shell::playSound(root, audio, id);
    if (audio.plays().empty()) {
        std::set<std::string> ids;
        for (const rt::Value& v : *root.soundArray)
            if (auto row = shell::SoundRecord::fromValue(v)) ids.insert(row->soundID);
        std::fprintf(stderr, "halvane: no sound has the id \"%s\"; the ids are:\n", id.c_str());
        for (const std::string& known : ids) std::fprintf(stderr, "  %s\n", known.c_str());
        return rt::desktop::kExitUsage;
    }
    for (const auto& p : audio.plays())
        std::printf("%s: %s%s\n", id.c_str(), p.path.c_str(), p.channel->playing() ? "" : " (silent)");
    std::fflush(stdout);
    auto anyPlaying = [&] {
        for (const auto& p : audio.plays())
            if (p.channel->playing()) return true;
        return false;
    };
    while (anyPlaying()) SDL_Delay(10);
    return rt::desktop::kExitOk;
}

// One string table on a sheet made in code: each entry's key, then the entry in the regular and in
// the bold face its language is set in (Japanese and Korean in their own faces, the others in the
// fields' default font), as many rows as fit a page. A click on the right half of the stage turns
// to the next page, on the left half back.
class TextSheet {
public:
    static constexpr double kTop = 30, kBottom = 636, kRowGap = 6;

    TextSheet(std::string code, int firstPage) : code_(std::move(code)), page_(std::max(firstPage, 1) - 1) {}

    void build(rt::Runtime& runtime) {
        shell::LanguageManager manager;
        manager.loadLanguage(code_);
        const shell::StringArray& table = *manager.getLangArray();

        sheet_ = std::make_shared<rt::Clip>();
        sheet_->setName("textSheet");
        rt::ShapeDef paper;
        paper.box = {0, 0, rt::Runtime::kStageWidth, rt::Runtime::kStageHeight};
        paper.fill = 0x15181c;
        sheet_->addChild(std::make_shared<rt::Shape>(std::make_shared<const rt::ShapeDef>(paper)));
        header_ = field(8, 1120, headerFormat());
        header_->setY(6);
        sheet_->addChild(header_);

        double y = kTop;
        for (size_t i = 0; i < table.size(); ++i) {
            auto key = field(8, 52, keyFormat());
            key->setText("l" + std::to_string(i));
            auto regular = field(64, 528, entryFormat(false));
            regular->setText(table[i]);
            auto bold = field(600, 528, entryFormat(true));
            bold->setText(table[i]);
            const double height = std::max({key->height(), regular->height(), bold->height()});
            if (pages_.empty() || (y > kTop && y + height > kBottom)) {
                pages_.push_back({std::make_shared<rt::Clip>(), i, i});
                sheet_->addChild(pages_.back().clip);
                y = kTop;
            }
            Page& page = pages_.back();
            for (const auto& f : {key, regular, bold}) {
                f->setY(y);
                page.clip->addChild(f);
            }
            y += height + kRowGap;
            page.last = i;
        }
        page_ = std::min(page_, pages_.size() - 1);
        show();

        sheet_->addEventListener(rt::events::kMouseDown, "turnPage", [this](rt::Event& e) {
            const bool forward = e.stageX >= rt::Runtime::kStageWidth / 2;
            if (forward && page_ + 1 < pages_.size()) ++page_;
            if (!forward && page_ > 0) --page_;
            show();
        });
        runtime.stage().addChild(sheet_);
    }

private:
    struct Page {
        std::shared_ptr<rt::Clip> clip;
        size_t first, last;
    };

    static std::shared_ptr<rt::TextField> field(double x, double width, const rt::TextFormat& format) {
        auto f = std::make_shared<rt::TextField>();
        f->setX(x);
        f->setWidth(width);
        f->setWordWrap(true);
        f->setMultiline(true);
        f->setAutoSize(rt::AutoSize::Left);
        f->setDefaultTextFormat(format);
        return f;
    }
    static rt::TextFormat headerFormat() {
        rt::TextFormat f;
        f.size = 13;
        f.color = 0x9aa4ae;
        return f;
    }
    static rt::TextFormat keyFormat() {
        rt::TextFormat f;
        f.size = 13;
        f.color = 0x7f8a96;
        return f;
    }
    rt::TextFormat entryFormat(bool bold) const {
        rt::TextFormat f;
        f.size = 16;
        f.color = 0xffffff;
        if (auto font = shell::languageFont(code_, bold)) {
            f.font = *font;
        } else {
            f.bold = bold;
        }
        return f;
    }
    void show() {
        for (size_t i = 0; i < pages_.size(); ++i) pages_[i].clip->setVisible(i == page_);
        const Page& p = pages_[page_];
        header_->setText(code_ + "  page " + std::to_string(page_ + 1) + " of " +
                         std::to_string(pages_.size()) + "  l" + std::to_string(p.first) + " to l" +
                         std::to_string(p.last) +
                         "  (regular, bold; click right for the next page, left for the one before)");
    }

    std::string code_;
    size_t page_;
    std::shared_ptr<rt::Clip> sheet_;
    std::shared_ptr<rt::TextField> header_;
    std::vector<Page> pages_;
};

int contactSheet(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "halvane: --contact-sheet takes the sheet to write and one or more shots\n");
        return rt::desktop::kExitUsage;
    }
    std::string error;
    if (!rt::desktop::writeContactSheet(std::vector<std::string>(argv + 3, argv + argc), argv[2], {}, error)) {
        std::fprintf(stderr, "halvane: %s\n", error.c_str());
        return rt::desktop::kExitScreenshotFailed;
    }
    return rt::desktop::kExitOk;
}

// The scenario runner on the window, once the game is on the stage.
int runScriptInWindow(const rt::desktop::HostOptions& options, std::shared_ptr<const rt::Library> library,
                      const rt::desktop::DesktopHost::Setup& setup) {
    std::ifstream in;
    if (!openScript(options.script, in)) return rt::desktop::kExitBadScript;
    rt::desktop::DesktopHost host(options);
    host.checkLeaksAtClose();
    if (int code = host.open(); code != rt::desktop::kExitOk) return code;
    return host.runScript(std::move(library), setup, [&](rt::ScriptHost& window) {
        rt::ScriptRunner runner(window, std::cout);
        addGameLines(runner);
        return runner.run(in, std::cerr);
    });
}

}  // namespace

int runWindowed(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--contact-sheet") return contactSheet(argc, argv);
    auto parsed = rt::desktop::parseHostOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "halvane: %s\n", parsed.error.c_str());
        return rt::desktop::kExitUsage;
    }
    std::string library = "assets/clips", root = "GameRoot", playSound, textSheet;
    int sheetPage = 1;
    const auto& rest = parsed.options.rest;
    for (size_t i = 0; i < rest.size(); i += 2) {
        if (i + 1 >= rest.size()) {
            std::fprintf(stderr, "halvane: %s needs a value\n", rest[i].c_str());
            return rt::desktop::kExitUsage;
        }
        if (rest[i] == "--library") library = rest[i + 1];
        else if (rest[i] == "--root") root = rest[i + 1];
        else if (rest[i] == "--play-sound") playSound = rest[i + 1];
        else if (rest[i] == "--text-sheet") textSheet = rest[i + 1];
        else if (rest[i] == "--page") {
            try {
                sheetPage = std::stoi(rest[i + 1]);
            } catch (const std::exception&) {
                std::fprintf(stderr, "halvane: --page takes a page number\n");
                return rt::desktop::kExitUsage;
            }
        } else {
            std::fprintf(stderr, "halvane: unknown option %s\n", rest[i].c_str());
            return rt::desktop::kExitUsage;
        }
    }
    if (!playSound.empty()) return playSoundAndWait(parsed.options, playSound);
    if (!textSheet.empty()) {
        if (std::find(shell::kLanguageCodes.begin(), shell::kLanguageCodes.end(), textSheet) ==
            shell::kLanguageCodes.end()) {
            std::fprintf(stderr, "halvane: --text-sheet takes one of en sv de es ru pt ja ko\n");
            return rt::desktop::kExitUsage;
        }
        TextSheet sheet(textSheet, sheetPage);
        return rt::desktop::runDesktop(parsed.options, rt::Library::loadTexts({}).library,
                                       [&](rt::Runtime& runtime) { sheet.build(runtime); });
    }

    auto loaded = rt::Library::loadDirectories(shell::build::clipFolders(library));
    if (!loaded.ok()) {
        for (const auto& e : loaded.errors) std::cerr << e << '\n';
        return rt::desktop::kExitNoGame;
    }
    // As headless: a root the library cannot make exits with the reason, before any window.
    if (!loaded.library->find(root)) {
        std::fprintf(stderr, "halvane: unknown symbol %s in %s\n", root.c_str(), library.c_str());
        return rt::desktop::kExitNoGame;
    }
    auto start = [&](rt::Runtime& runtime) {
        auto clip = runtime.instantiate(root);
        clip->setName("root");
        runtime.stage().addChild(clip);
    };
    try {
        if (!parsed.options.script.empty()) return runScriptInWindow(parsed.options, loaded.library, start);
        return rt::desktop::runDesktop(parsed.options, loaded.library, start);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "halvane: %s\n", e.what());
        return rt::desktop::kExitNoGame;
    }
}

#else

int runWindowed(int, char**) {
    std::fprintf(stderr,
                 "halvane: this build has no window (SDL2 was missing when it was configured);\n"
                 "run scripts/install-deps --desktop, then build again, or use --headless\n");
    return 1;
}

#endif
