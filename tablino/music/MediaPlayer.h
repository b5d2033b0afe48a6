// The main window's media player (MediaPlayer1): one song at a time through the sound module's player,
// which is made at the first song, not before (making it takes longer than the rest of the game's
// start). It tells through Notify what became of a song, always from the event loop: the value
// kPlayedToEnd when the song played to its end, kPlayFailed when it could not be played. Without the
// sound module every song fails. A closed or replaced song tells nothing more.
#pragma once

#include <QObject>
#include <QtGlobal>
#include <QString>

#include <functional>

struct TablinoMusic;

namespace tablino {

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kPlayedToEnd = 1;
    static constexpr int kPlayFailed = 2;

    // Finds an entry point of the sound module by name; null when there is none.
    using Symbol = std::function<QFunctionPointer(const char *name)>;

    explicit TMediaPlayer(Symbol symbol, QObject *parent = nullptr);
    ~TMediaPlayer() override;

    // The song given last; what the status bar shows.
    QString FileName() const { return fileName_; }
    // Closes what plays and plays `fileName` from its beginning.
    void Play(const QString &fileName);
    void Close();
    // Whether the module's player has been made.
    bool Created() const { return player_ != nullptr; }

signals:
    void Notify(int value);

private:
    bool Create();
    static void Notified(void *context, int outcome);

    Symbol symbol_;
    bool tried_ = false;
    TablinoMusic *player_ = nullptr;
    void (*play_)(TablinoMusic *, const char *) = nullptr;
    void (*close_)(TablinoMusic *) = nullptr;
    void (*destroy_)(TablinoMusic *) = nullptr;
    QString fileName_;
    // Counts the songs, so that a failure told for want of a module belongs to its song.
    quint64 song_ = 0;
};

} // namespace tablino
