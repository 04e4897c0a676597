#include "shared/services/deferredaudio.h"

#include "shared/core/text/programfolder.h"
#include "shared/services/audio/audiomodule.h"

#include <QLibrary>

namespace suite {

// Loads the module once, on the first call of services(); the services stay until the last of
// the audio and its players is gone.
class DeferredAudio::Module {
public:
    explicit Module(QString path) : path_(std::move(path)) {}

    AudioServices* services()
    {
        if (!tried_) {
            tried_ = true;
            QLibrary library(path_);
            if (auto make = reinterpret_cast<MakeAudio>(library.resolve(MakeAudioSymbol)))
                services_.reset(make());
        }
        return services_.get();
    }
    bool tried() const { return tried_; }

private:
    QString path_;
    bool tried_ = false;
    std::unique_ptr<AudioServices> services_;
};

namespace {

// A player whose real one is made when it first opens a file; until then it only keeps the file.
class DeferredPlayer : public SoundPlayer {
public:
    DeferredPlayer(std::shared_ptr<DeferredAudio::Module> module, QString name)
        : module_(std::move(module)), name_(std::move(name))
    {
    }

    void setFile(const QString& path) override
    {
        file_ = path;
        if (real_)
            real_->setFile(path);
    }
    void open() override
    {
        if (!real_)
            if (AudioServices* audio = module_->services()) {
                real_ = audio->sound().newPlayer(name_);
                real_->setFile(file_);
            }
        if (real_)
            real_->open();
    }
    // Nothing is open before the first open(): nothing to play, rewind or close.
    void play() override
    {
        if (real_)
            real_->play();
    }
    void prev() override
    {
        if (real_)
            real_->prev();
    }
    void close() override
    {
        if (real_)
            real_->close();
    }

private:
    std::shared_ptr<DeferredAudio::Module> module_;  // before real_: outlives it
    QString name_;
    QString file_;
    std::unique_ptr<SoundPlayer> real_;
};

}  // namespace

DeferredAudio::DeferredAudio() : DeferredAudio(programFolder() + QStringLiteral("/libsuite_audio.so")) {}

DeferredAudio::DeferredAudio(const QString& modulePath) : module_(std::make_shared<Module>(modulePath)) {}

DeferredAudio::~DeferredAudio() = default;

std::unique_ptr<SoundPlayer> DeferredAudio::newPlayer(const QString& name)
{
    return std::make_unique<DeferredPlayer>(module_, name);
}

int DeferredAudio::say(const QString& text, int languageId)
{
    AudioServices* audio = module_->services();
    return audio ? audio->speech().say(text, languageId) : 0;
}

void DeferredAudio::hush()
{
    if (module_->tried())
        if (AudioServices* audio = module_->services())
            audio->speech().hush();
}

bool DeferredAudio::isLoaded() const { return module_->tried(); }

}  // namespace suite
