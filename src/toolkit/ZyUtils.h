#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "host/HostCallback.h"

namespace engine {
class FiniteTimeAction;
class Image;
class Node;
class RenderTexture;
class Scene;
class Texture2D;
class TransitionFade;
}  // namespace engine

// How a design coordinate converted to screen pixels is adjusted afterwards.
enum class ZyAlignment {
    Keep = 0,
    SubtractOrigin = 1,
    AddOrigin = 2,
};

// The static utilities the whole game shares, and the requests to the host.
// Main thread only.
class ZyUtils {
  public:
    using PointList = std::vector<engine::Point*>;
    using ActionRoute = std::vector<engine::FiniteTimeAction*>;
    // One entry of a route file's "points": where the route passes, and the control
    // points of the segments arriving there and leaving it.
    struct RoutePoint {
        engine::Point anchor;
        engine::Point incoming;
        engine::Point outgoing;
    };

    // No effect on the effect id space: "nothing was played".
    static constexpr unsigned int kNoEffect = 0xFFFFFFFFu;
    // The texture-cache key of the last capture.
    static constexpr const char* kScreenShotKey = "_K_ZY_SC";
    static constexpr const char* kBGMusicMuteKey = "isBGMusicMute";
    static constexpr const char* kEffectMuteKey = "isEffectMute";

    // True while captureScreen draws a node into a texture.
    static bool s_isCaptureScreen;

    // --- time, random, throttling ---
    static std::int64_t millisecond();
    static void randomize();
    // 0 when n is 0.
    static int randomInt(int n);
    // Local time as "%Y%m%d%H%M%S" and "%Y%m%d".
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();
    // Only the first call within intervalMs of the last accepted one passes;
    // refused calls do not extend the wait.
    static bool canClick(const std::string& key, std::int64_t intervalMs);
    static bool canClick(std::int64_t intervalMs);

    // --- scenes ---
    // A fade of that many seconds, or none when 0.
    static void showScene(engine::Scene* scene, float fadeSeconds);
    static void showScene(engine::TransitionFade* transition);

    // --- file names and strings ---
    // `count` entries of 100-byte buffers: prefix + zero-padded (start + i) + ".png".
    static char** createFileList(const char* prefix, int count, int start, int digits);
    static void deleteFileList(char** list, int count);
    // prefix + zero-padded number + (tail, or ".png" when null).
    static std::string createFileName(const std::string& prefix, int number, int digits,
                                      const char* tail = nullptr);
    // prefix + a + "-" + b + ".png", both zero-padded.
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int digits);
    static void stringAddInt(std::string& text, int number, int digits);
    static std::string stringAddInt(const char* prefix, int number, int digits);
    static std::string removeFileSuffix(const std::string& name, const std::string& suffix);
    static std::string addFileSuffix(const std::string& name, const std::string& suffix,
                                     const std::string& extra = "");
    static std::string addFileSuffix(const std::string& name, const std::string& suffix,
                                     int number);
    // The first occurrence, in place; false when there is none.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    static std::string replace(const char* text, const std::string& from, const std::string& to);
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);
    static bool startWith(const std::string& text, const std::string& prefix);
    static bool startWith(const char* text, const char* prefix);
    // Judged by the first occurrence of the suffix only.
    static bool endWith(const std::string& text, const std::string& suffix);
    static bool endWith(const char* text, const char* suffix);
    static bool equals(const std::string& a, const std::string& b);
    static bool equals(const char* a, const char* b);
    // Every character of `delimiters` separates; runs count as one; no trailing piece.
    static void split(const std::string& text, const std::string& delimiters,
                      std::vector<std::string>& out);
    // `out` must hold list.size() pointers, valid while the list is unchanged.
    static void vectorToArray(const std::vector<std::string>& list, const char** out);
    static void arrayToVector(const char* const* array, int n, std::vector<std::string>& out);
    // Appends, or puts the entries in front when not `append`.
    static void vectorCopy(const std::vector<std::string>& from, std::vector<std::string>& to,
                           bool append);
    static std::string getFilePath(const std::string& path);
    static std::string getFileName(const std::string& path);
    // The file name without extension as a number; -1 without a "/" or a ".".
    static int getFileNameNo(const std::string& path);
    // "{x,y}"; the outputs stay unchanged without a comma.
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(const std::string& text, float& x, float& y);
    // "r|g|b"; black without two "|".
    static engine::Color3B parseColorString(const std::string& text);
    // Appends the comma-separated integers.
    static void parseIntString(const std::string& text, std::vector<int>& out);

    // --- files and folders ---
    static bool fileExists(const std::string& path);
    // The writable folder + sub, created when sub is given.
    static std::string getWritableFolderPath(const std::string& sub = "");
    static std::string getCachesFolderPath(const std::string& sub = "");
    static std::string getTemporaryFolderPath();
    static bool deleteFile(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    // order 1 sorts ascending, 2 reverses, anything else keeps the listing order.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& out,
                               const std::string& extension, int order);

    // --- geometry and nodes ---
    static float radianToDegree(float radian);
    static float degreeToRadian(float degree);
    static float twoPointRadian(const engine::Point& p1, const engine::Point& p2);
    // The direction from p2 to p1 in [0, 2 pi).
    static float twoPointRadianNormal(const engine::Point& p1, const engine::Point& p2);
    // Unsigned difference in [0, 180].
    static float subDegree(float a, float b);
    static engine::Rect calculateAABBInWorld(engine::Node* node);
    static engine::Rect combineAABBInWorld(const engine::Rect& rect, engine::Node* node);
    // The nodes end with a null.
    static engine::Rect combineAABBInWorld(engine::Node* first, ...) __attribute__((sentinel));
    // Scales about the centre.
    static void zoomRect(engine::Rect& rect, float factor);
    static void ccpAdd(engine::Point& a, const engine::Point& b);
    static PointList* cloneCcpArray(const PointList* list);
    static void clearCcpArray(PointList* list);
    static void releaseCcpArray(PointList* list);
    // Without moving the node on screen.
    static void setNodeAnchorPoint(engine::Node* node, const engine::Point& anchor);
    static bool isVisibleInParent(engine::Node* node);
    static float design2RuntimeX(float value, ZyAlignment alignment = ZyAlignment::Keep);
    static float design2RuntimeY(float value, ZyAlignment alignment = ZyAlignment::Keep);
    static float design2RuntimeW(float value);
    static float design2RuntimeH(float value);
    static float runtime2DesignW(float value);
    static float runtime2DesignH(float value);

    // --- settings: every write is flushed at once ---
    static void saveIntegerForKey(const char* key, int value);
    static void saveBoolForKey(const char* key, bool value);
    static void saveStringForKey(const char* key, const std::string& value);

    // --- device ---
    static std::string getDeviceType();
    static bool isSmallScreen();

    // --- colours ---
    static engine::Color3B** cloneColorArray(const engine::Color3B* colours, int n);
    static void deleteColorArray(engine::Color3B** array, int n);

    // --- screen capture ---
    // A zero-width rect captures the visible area.
    static engine::Texture2D* captureScreen(engine::Node* node, const engine::Rect& rect,
                                            bool scaleToScreen);
    static engine::Texture2D* captureScreen(engine::Node* node, bool scaleToScreen);
    static engine::Texture2D* captureScreenFromRender(engine::RenderTexture* renderTexture);
    static engine::Texture2D* captureScreenFromFile(const std::string& path);
    static engine::Texture2D* getLastScreenShotTexture();
    static engine::Image* getLastScreenShotImage();
    static void releaseLastScreenShot();
    static bool saveLastScreenShot(const std::string& path, bool asJpeg, bool unblendAlpha);
    // Into the host's temporary folder; the path, or "" when nothing was saved.
    static std::string saveLastScreenShot(bool asJpeg, bool unblendAlpha);
    static bool saveLastScreenShotToSystemAlbum(const std::string& prefix, bool asJpeg,
                                                bool unblendAlpha);

    // --- background music ---
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static void playBackgroundMusic(const std::string& file);
    static void stopBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    // The application goes to the background / comes back.
    static void pauseMusic();
    static void resumeMusic();
    // Straight to the audio engine, whatever the mute setting.
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    // Muting sets the volume to 0 instead of pausing.
    static void setVolume0ToMute(bool volume0);
    static bool getVolume0ToMute();

    // --- effects: the plays return the audio engine's id, or kNoEffect ---
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    static void addEffect(const std::string& key, const std::string& file);
    // Registered under effectKeyOf(file).
    static void addEffect(const std::string& file);
    static void addEffectOnce(const std::string& file);
    // The key a file is registered under: its name without folder and extension.
    static std::string effectKeyOf(const std::string& file);
    // -1 when the key is not registered.
    static int getEffectIndexByKey(const std::string& key);
    static unsigned int playEffect(const std::string& key, bool loop = false);
    static unsigned int playEffectForce(const std::string& key, bool loop = false);
    static unsigned int playEffectByIndex(int index, bool loop = false);
    static unsigned int playEffectForceByIndex(int index, bool loop = false);
    static void stopEffect(unsigned int id);
    static void stopAllEffect();
    static void releaseEffect(const std::string& file);
    static void clearEffect();

    // --- routes: one list of actions per curve, autoreleased ---
    static std::vector<ActionRoute> readBezierActionPlist(const std::string& file,
                                                          float secondsPerSegment, bool closed);
    // "{x,y}|{x,y}|{x,y}", cut at the first and the second "|"; missing parts stay (0, 0).
    static RoutePoint parseRoutePoint(const std::string& text);

    // --- start-up ---
    static void start(const std::string& packageIdentifier);
    static bool isFirstRunAfterInstall();
    // Back to the state of a fresh process, for relaunches within one test run.
    static void resetState();

    // --- host requests ---
    static void callaction_void(int action, const std::string& text);
    // The callback receives the host's answer on a later frame.
    static void callaction_void_callback(int action, int tag, const std::string& text,
                                         const HostCallback& callback);
    template <typename T, typename U>
    static void callaction_void_callback(int action, int tag, const std::string& text, T* target,
                                         void (U::*selector)(int, const std::string&)) {
        callaction_void_callback(action, tag, text, HostCallback(target, selector));
    }
    // "" when the host has no answer.
    static std::string callaction_retstr(int action, const std::string& text);

    static void openURL(const std::string& url);
    // One "to|subject|body|attachment" request.
    static void sendEmail(const std::string& to, const std::string& subject,
                          const std::string& body, const std::string& attachment);
    static std::string getAlbumFolder(const std::string& prefix);
    static void facebookUploadPhoto(const std::string& appId, const std::string& imagePath,
                                    const std::string& message);
    // Design units; negative values are the host's defaults and pass unchanged.
    static void showAds(char kind, float x, float y, float width, float height,
                        const std::string& adUnit, float offsetX = 0, float offsetY = 0,
                        ZyAlignment alignment = ZyAlignment::Keep);
    static void hideAds();
    static void notifySplashFinished();
    static void requestQuit();
    static std::string getVersionName();
    static void showMoreGameButton(float x, float y, float width, float height, char kind,
                                   const std::string& key, const std::string& link,
                                   ZyAlignment alignment = ZyAlignment::Keep);
    static void hideMoreGameButton();
    static void updateMoreGameData(const std::string& folder, bool update, const std::string& key);
    static void checkRatingOnStartup(const std::string& title, const std::string& message,
                                     const std::string& link, bool force);
    static void showRatingPrompt(const std::string& title, const std::string& message,
                                 const std::string& link, bool force);
    static void showMoreGameDialog(const std::string& key, const std::string& link);
    static void showFullScreenAds(const std::string& location);
    static void showVideoAds();
    static void prepareAdsFullScreen(const std::string& adUnit);
    static void umengEvent(const std::string& event, const std::string& values);
    static bool isAdsReallyVisible();
    static void showForParentDialog(const std::string& key, const std::string& url);
    static bool isMoreGameEnabled();
    // Screen pixels; zero when the host does not say.
    static engine::Size getAdsSize(char kind);

  private:
    // Quits with a log line naming the operation when start has not run yet.
    static bool requireStarted(const char* operation);
    static bool saveImage(engine::Image* image, const std::string& path, bool asJpeg,
                          bool unblendAlpha);
    static void resetAudioState();
    static void resetCaptureState();

    static bool s_started;
    static std::map<std::string, std::int64_t> s_lastclickTime;
    static engine::Image* s_lastScreenShotImage;
    static std::string s_lastScreenShotFile;
    static bool s_volume0Mute;
    static int s_bgMusicMute;
    static bool s_bgMusicIsPlaying;
    static bool s_bgMusicChanged;
    static float s_bgMusicVolume;
    static std::string s_currentBGMusic;
    static int s_effectMute;
    static std::vector<std::string> s_effectKeyVector;
    static std::vector<std::string> s_effectVector;
    static std::string s_deviceType;
};
