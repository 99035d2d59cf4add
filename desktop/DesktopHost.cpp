/*
 * Answers the requests the game makes of its host with desktop behaviour. Requests without a
 * result end in the log, in an .eml draft or in the end callback, while string requests are
 * answered from the desktop paths, constants, the frame size or a directory listing. An e-mail
 * passes through parseEmail, then through attachmentPart if it names a file, and emailDraft joins
 * the pieces into one MIME message for writeEmailDraft to save. The temporary folder has to exist
 * before the first e-mail, since only the album folder is made here.
 */
#include "DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "host/HostCallback.h"
#include "host/HostRequest.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "snowpaw";
// The header, the opening of each part and the closing line must all use this same text, or a mail
// reader cannot find the parts.
constexpr const char* kBoundary = "snowpaw-draft";
// The longest base64 line MIME allows, not counting its CRLF.
constexpr std::size_t kBase64LineLength = 76;
// A simulated banner covers this share of the frame height.
constexpr float kSimulatedBannerShare = 0.1f;

struct EmailRequest {
    std::string to, subject, body, attachment;
};

// The body may itself hold "|": the first two and the last one separate.
EmailRequest parseEmail(const std::string& text) {
    EmailRequest email;
    const std::size_t first = text.find('|');
    // Without a first bar this is npos as well, so the test below covers both no bar and a single
    // one.
    const std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    const std::size_t last = text.rfind('|');
    // With fewer than two bars the whole text is the body: "a|b" gives the body "a|b" and no
    // recipient.
    if (second == std::string::npos) {
        email.body = text;
        return email;
    }
    email.to = text.substr(0, first);
    email.subject = text.substr(first + 1, second - first - 1);
    if (last == second) {
        email.body = text.substr(second + 1);
        return email;
    }
    // "a|Hi|x|y|/p.png" gives the body "x|y" and the attachment "/p.png". A body with a bar needs
    // the closing bar even when nothing is attached, as in "a|Hi|x|y|".
    email.body = text.substr(second + 1, last - second - 1);
    email.attachment = text.substr(last + 1);
    return email;
}

// A file that cannot be opened gives an empty string, which looks the same to the caller as an
// empty file.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string contentTypeFor(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".png")
        return "image/png";
    return "application/octet-stream";
}

// The last, shorter piece gets its CRLF too, so 100 characters become lines of 76 and 24 and the
// next boundary starts on a line of its own.
std::string wrapped(const std::string& text) {
    std::string lines;
    for (std::size_t at = 0; at < text.size(); at += kBase64LineLength)
        lines += text.substr(at, kBase64LineLength) + "\r\n";
    return lines;
}

std::string attachmentPart(const std::string& path) {
    const std::string bytes = readBytes(path);
    // An empty result makes emailDraft fall back to a plain text message, so the draft is still
    // written without its attachment.
    if (bytes.empty()) {
        engine::logError(kTag, "%s: %s", "DesktopHost::email",
                         ("cannot read the attachment " + path).c_str());
        return std::string();
    }
    const std::string name = fs::path(path).filename().string();
    return std::string("--") + kBoundary + "\r\nContent-Type: " + contentTypeFor(path) +
           "; name=\"" + name + "\"\r\nContent-Disposition: attachment; filename=\"" + name +
           "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           wrapped(engine::base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                        bytes.size()));
}

}  // namespace

void DesktopHost::actionVoid(int action, const std::string& text) {
    switch (action) {
        case HostRequest::kOpenUrl:
            engine::log(engine::LogLevel::Info, kTag, "open link: %s", text.c_str());
            break;
        case HostRequest::kForParentDialog:
            // Without a bar, npos + 1 wraps to 0 and the whole text is logged.
            engine::log(engine::LogLevel::Info, kTag, "parents' page: %s",
                        text.substr(text.find('|') + 1).c_str());
            break;
        case HostRequest::kEmail:
            writeEmailDraft(text);
            break;
        case HostRequest::kQuit:
            if (playOnThroughQuit_) {
                engine::log(engine::LogLevel::Info, kTag, "quit asked for; the run plays on");
                break;
            }
            hostCallback(0, "", HostCallbackAction::kEnd);
            break;
        default:
            break;
    }
}

void DesktopHost::actionVoidCallback(int, int, const std::string&) {}

std::string DesktopHost::actionRetString(int action, const std::string& text) {
    switch (action) {
        case HostRequest::kAlbumFolder:
            return albumFolder();
        case HostRequest::kTemporaryFolder:
            // The stored paths have no trailing slash, so it is added here; the album folder is
            // handed out without one.
            return paths_.tempDir + "/";
        case HostRequest::kDeviceType:
            return kDeviceType;
        case HostRequest::kVersion:
            return kVersion;
        case HostRequest::kFolderListing:
            return listFolder(text);
        case HostRequest::kIsAdsReallyVisible:
            return simulateAds_ ? "Y" : "N";
        case HostRequest::kAdsSize:
            return adsSize();
        case HostRequest::kIsMoreGameEnabled:
            return "0";
        default:
            return std::string();
    }
}

std::string DesktopHost::emailDraft(const std::string& request) {
    const EmailRequest email = parseEmail(request);
    const std::string attachment =
        email.attachment.empty() ? std::string() : attachmentPart(email.attachment);
    // X-Unsent asks mail programs that know it to open the file as a draft to edit rather than as
    // a received message.
    std::string draft = "To: " + email.to + "\r\nSubject: " + email.subject +
                        "\r\nX-Unsent: 1\r\nMIME-Version: 1.0\r\n";
    if (attachment.empty())
        return draft + "Content-Type: text/plain; charset=utf-8\r\n\r\n" + email.body + "\r\n";
    // An empty line ends each block of headers. Every part opens with "--" and the boundary, and
    // the last boundary has "--" after it as well to end the message.
    return draft + "Content-Type: multipart/mixed; boundary=\"" + kBoundary + "\"\r\n\r\n--" +
           kBoundary + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + email.body + "\r\n" +
           attachment + "--" + kBoundary + "--\r\n";
}

void DesktopHost::writeEmailDraft(const std::string& request) {
    // The count starts again with each host object, so a later run replaces the email-1.eml of an
    // earlier one in the same folder.
    const fs::path path =
        fs::path(paths_.tempDir) / ("email-" + std::to_string(++drafts_) + ".eml");
    std::ofstream out(path, std::ios::binary);
    out << emailDraft(request);
    if (!out) {
        engine::logError(kTag, "%s: %s", "DesktopHost::email",
                         ("cannot write " + path.string()).c_str());
        return;
    }
    engine::log(engine::LogLevel::Info, kTag, "e-mail %s: draft in %s", request.c_str(),
                path.c_str());
}

std::string DesktopHost::albumFolder() const {
    std::error_code error;
    // A folder that already exists is no error. After a failure the path is still returned, so the
    // caller learns of it only when it uses the folder.
    fs::create_directories(paths_.albumDir, error);
    if (error)
        engine::logError(kTag, "%s: %s", "DesktopHost::album", error.message().c_str());
    return paths_.albumDir;
}

std::string DesktopHost::listFolder(const std::string& request) {
    // The last bar splits, so the folder name may hold bars itself. Without a bar the whole text
    // is the folder and the empty extension matches every name.
    const std::size_t bar = request.rfind('|');
    const std::string folder = request.substr(0, bar);
    const std::string extension = bar == std::string::npos ? "" : request.substr(bar + 1);
    const fs::path where = fs::path(folder).is_absolute()
                               ? fs::path(folder)
                               : fs::path(engine::FileUtils::getInstance().getAssetRoot()) / folder;
    std::vector<std::string> names;
    std::error_code error;
    // The error code forms keep a missing folder from throwing: the loop does not run and the
    // answer is empty.
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The size test has to come first, because the subtraction would wrap round for a name
        // shorter than the extension.
        const bool matches =
            name.size() >= extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
        if (matches && name[0] != '.' && it->is_regular_file())
            names.push_back(name);
    }
    // Directory order is unspecified; sorting gives the same answer for the same files.
    std::sort(names.begin(), names.end());
    std::string answer;
    for (const std::string& name : names)
        answer += name + "|";
    return answer;
}

std::string DesktopHost::adsSize() const {
    if (!simulateAds_)
        return "{0,0}";
    const engine::Size frame = engine::Director::getInstance().getView()->getFrameSize();
    // The height is rounded, not cut: a frame of 640 by 1136 gives "{640,114}".
    return "{" + std::to_string(static_cast<int>(frame.width)) + "," +
           std::to_string(static_cast<int>(std::lround(frame.height * kSimulatedBannerShare))) +
           "}";
}

}  // namespace desktop
