/*
 * Turns a settings key into a GameSettings record and back. ReadGameSettings starts from the
 * struct's defaults and replaces a value only when the key holds a usable one, so a bad colour,
 * level, score or switch keeps its default. Both write functions refuse a key that does not yet
 * exist, then end with one Flush, whose result they return.
 */
#include "GameSettings.h"

namespace tablino {

namespace {

uint32_t ReadColor(const SettingsKey &key, const QString &name, uint32_t fallback)
{
    const std::optional<int64_t> value = key.ReadIntegerValue(name);
    // Negative values, values above 0xFFFFFF and text that is no number all give back the
    // fallback; 16777216 (0x1000000), for example, reads as the fallback.
    return value && *value >= 0 && *value <= 0xFFFFFF ? static_cast<uint32_t>(*value) : fallback;
}

bool IsLevel(const QString &level)
{
    return level == QLatin1String("A") || level == QLatin1String("B") || level == QLatin1String("C");
}

// The way of scoring as the menu spells it, or empty for none of them.
QString ScoreName(const QString &stored)
{
    // The match ignores case, but the answer is the spelling in this list, so a stored "vegas"
    // comes back as "Vegas".
    for (const char *name : {"Normal", "Vegas", "None"})
        if (stored.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(name);
    return QString();
}

} // namespace

GameSettings ReadGameSettings(const SettingsKey &key, const GameKnown &known)
{
    GameSettings settings;
    settings.CardsetDir = key.ReadString(SettingName::CardsetDir);
    const QString game = key.ReadString(SettingName::GamePlayed);
    // With no game stored, the key counts as never saved: only CardsetDir is taken, every other
    // value keeps its default, and Saved stays false.
    if (game.isEmpty())
        return settings;
    settings.Saved = true;
    // An empty `known` accepts any game; a denied game keeps the default game while Saved is still
    // true.
    if (!known || known(game))
        settings.GamePlayed = game;
    settings.Cardset = key.ReadString(SettingName::Cardset);
    const QString level = key.ReadString(SettingName::Level);
    if (IsLevel(level))
        settings.Level = level;
    settings.BackgroundPic = key.ReadString(SettingName::BackgroundPic);
    settings.BackgroundColor = ReadColor(key, SettingName::BackgroundColor, settings.BackgroundColor);
    settings.SelectColor = ReadColor(key, SettingName::SelectColor, settings.SelectColor);
    settings.Sound = key.ReadBoolValue(SettingName::Sound).value_or(settings.Sound);
    settings.Music = key.ReadBoolValue(SettingName::Music).value_or(settings.Music);
    settings.DragDrop = key.ReadBoolValue(SettingName::DragDrop).value_or(settings.DragDrop);
    settings.AmigaColors = key.ReadBoolValue(SettingName::AmigaColors).value_or(settings.AmigaColors);
    const QString score = ScoreName(key.ReadString(SettingName::Score));
    if (!score.isEmpty())
        settings.Score = score;
    settings.Timed = key.ReadBoolValue(SettingName::Timed).value_or(settings.Timed);
    return settings;
}

bool WriteGameSettings(SettingsKey &key, const GameSettings &settings)
{
    if (!key.IsOpen())
        return false;
    key.WriteString(SettingName::Level, settings.Level);
    key.WriteString(SettingName::GamePlayed, settings.GamePlayed);
    // An empty Cardset writes nothing, so a cardset saved earlier stays in the key.
    if (!settings.Cardset.isEmpty())
        key.WriteString(SettingName::Cardset, settings.Cardset);
    key.WriteString(SettingName::BackgroundPic, settings.BackgroundPic);
    key.WriteInteger(SettingName::BackgroundColor, settings.BackgroundColor);
    key.WriteInteger(SettingName::SelectColor, settings.SelectColor);
    key.WriteBool(SettingName::Sound, settings.Sound);
    key.WriteBool(SettingName::Music, settings.Music);
    key.WriteBool(SettingName::DragDrop, settings.DragDrop);
    key.WriteBool(SettingName::AmigaColors, settings.AmigaColors);
    key.WriteString(SettingName::Score, settings.Score);
    key.WriteBool(SettingName::Timed, settings.Timed);
    return key.Flush();
}

bool WriteCardsetDir(SettingsKey &key, const QString &folder)
{
    if (!key.IsOpen())
        return false;
    key.WriteString(SettingName::CardsetDir, folder);
    return key.Flush();
}

} // namespace tablino
