// The media intake against the tools a teacher might use instead, measured in the same run:
// a 12-megapixel phone photo made into the player's picture next to ImageMagick, the same photo
// as an iPhone's HEIC next to heif-convert followed by ImageMagick's resize, a minute of MP3
// next to sox and a minute of M4A (an iPhone's voice memo) next to the ffmpeg command. The
// inputs are made at start-up (the HEIC with heif-enc, the M4A with ffmpeg, when installed).
// Also the peak memory of a separate process that prepares twelve such photos in turn, JPEG
// and HEIC.

#include "tornavela/media_intake.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <QColor>
#include <QImage>
#include <random>
#include <sndfile.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using namespace tornavela;

constexpr int PhotoCount = 12;
const char *const PreparePhotosFlag = "--prepare-photos";

// Debian's real binaries first: a wrapper of the same name earlier on the PATH would be
// measured along with the tool.
std::string findProgram(std::initializer_list<const char *> names)
{
    const char *path = std::getenv("PATH");
    for (const char *name : names) {
        std::string folders = path ? path : "/usr/bin";
        for (std::size_t start = 0; start <= folders.size();) {
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
            start = end + 1;
        }
    }
    return {};
}

struct Finished
{
    int status = -1;
    rusage usage{};
};

Finished run(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Finished finished;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        wait4(child, &finished.status, 0, &finished.usage);
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

// EXIF orientation 6 in a minimal APP1 segment, as a phone held upright writes it.
std::string withQuarterTurn(const std::string &jpeg)
{
    static const char segment[] = "\xff\xe1\x00\x22"
                                  "Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08"
                                  "\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                                  "\x00\x00\x00\x00";
    return jpeg.substr(0, 2) + std::string(segment, sizeof segment - 1) + jpeg.substr(2);
}

struct Inputs
{
    fs::path folder = fs::temp_directory_path() / "tornavela-media-bench";
    fs::path photo = folder / "foto.jpg";
    fs::path song = folder / "grabacion.mp3";
    fs::path heic = folder / "foto.heic";
    fs::path memo = folder / "nota.m4a";
    std::vector<fs::path> photos;
    std::vector<fs::path> heics;

    Inputs()
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        makePhoto();
        makeSong();
        makeHeic();
        makeMemo();
    }

    // The same photo as a phone's HEIC, at a phone's quality.
    void makeHeic()
    {
        const std::string heifEnc = findProgram({"heif-enc"});
        if (heifEnc.empty() ||
            run({heifEnc, "-q", "50", "-o", heic.string(), photo.string()}).status != 0) {
            fs::remove(heic);
            return;
        }
        for (int k = 0; k < PhotoCount; ++k) {
            heics.push_back(folder / ("foto" + std::to_string(k) + ".heic"));
            fs::copy_file(heic, heics.back());
        }
    }

    // The minute of song as a voice memo: AAC in M4A, stereo, 44.1 kHz.
    void makeMemo()
    {
        const std::string ffmpeg = findProgram({"ffmpeg"});
        if (ffmpeg.empty() || !fs::exists(song) ||
            run({ffmpeg, "-v", "error", "-y", "-i", song.string(), "-c:a", "aac", "-b:a", "96k",
                 memo.string()})
                    .status != 0)
            fs::remove(memo);
    }
    ~Inputs() { fs::remove_all(folder); }

    // Smooth shading with sensor noise: a JPEG of about the size a phone writes.
    void makePhoto()
    {
        QImage image(4000, 3000, QImage::Format_RGB32);
        std::mt19937 random(7);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = int(random() % 24);
                line[x] = qRgb((x / 16 + noise) % 256, (y / 12 + noise) % 256,
                               ((x + y) / 28 + noise) % 256);
            }
        }
        image.save(QString::fromStdString(photo.string()), "JPEG", 90);
        std::ifstream in(photo, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        for (int k = 0; k < PhotoCount; ++k) {
            photos.push_back(folder / ("foto" + std::to_string(k) + ".jpg"));
            std::ofstream(photos.back(), std::ios::binary)
                << (k % 2 ? withQuarterTurn(bytes) : bytes);
        }
    }

    // A minute of stereo at 44.1 kHz: a gliding tone with noise, so the coder has work to do.
    void makeSong()
    {
        SF_INFO format{};
        format.samplerate = 44100;
        format.channels = 2;
        format.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        SNDFILE *writer = sf_open(song.c_str(), SFM_WRITE, &format);
        if (!writer)
            return;
        std::mt19937 random(11);
        std::vector<float> frames(2 * 4410);
        double phase = 0;
        for (int block = 0; block < 600; ++block) {
            for (std::size_t k = 0; k < frames.size(); k += 2) {
                phase += 2 * M_PI * (300 + 200 * std::sin(block / 20.0)) / 44100;
                const float noise = float(random() % 1000) / 20000.0f;
                frames[k] = float(0.4 * std::sin(phase)) + noise;
                frames[k + 1] = float(0.4 * std::sin(phase * 1.5)) - noise;
            }
            sf_writef_float(writer, frames.data(), 4410);
        }
        sf_close(writer);
    }
};

Inputs &inputs()
{
    static Inputs made;
    return made;
}

void bmPreparePhoto(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(preparePicture(inputs().photo));
}
BENCHMARK(bmPreparePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void bmImageMagickPhoto(benchmark::State &state)
{
    const std::string convert = findProgram({"convert-im6.q16", "convert"});
    if (convert.empty()) {
        state.SkipWithError("ImageMagick (convert) is not installed");
        return;
    }
    const std::string output = (inputs().folder / "magick.bmp").string();
    for (auto _ : state) {
        const Finished done =
            run({convert, inputs().photo.string(), "-auto-orient", "-resize", "148x84", output});
        if (done.status != 0)
            state.SkipWithError("convert failed");
    }
}
BENCHMARK(bmImageMagickPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void bmPrepareMinuteOfMp3(benchmark::State &state)
{
    if (!fs::exists(inputs().song)) {
        state.SkipWithError("libsndfile cannot write MP3 here");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(prepareSound(inputs().song));
}
BENCHMARK(bmPrepareMinuteOfMp3)->Unit(benchmark::kMillisecond)->UseRealTime();

void bmSoxMinuteOfMp3(benchmark::State &state)
{
    const std::string sox = findProgram({"sox"});
    if (sox.empty() || !fs::exists(inputs().song)) {
        state.SkipWithError("sox is not installed, or there is no MP3 to read");
        return;
    }
    const std::string output = (inputs().folder / "sox.wav").string();
    for (auto _ : state) {
        const Finished done =
            run({sox, inputs().song.string(), "-r", "22050", "-c", "1", "-b", "16", output});
        if (done.status != 0)
            state.SkipWithError("sox failed (is libsox-fmt-mp3 installed?)");
    }
}
BENCHMARK(bmSoxMinuteOfMp3)->Unit(benchmark::kMillisecond)->UseRealTime();

void bmPrepareHeicPhoto(benchmark::State &state)
{
    if (!fs::exists(inputs().heic)) {
        state.SkipWithError("heif-enc is not installed: no HEIC to read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(preparePicture(inputs().heic));
}
BENCHMARK(bmPrepareHeicPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a teacher would do by hand: heif-convert to a JPEG (its default quality), then
// ImageMagick's resize.
void bmHeifConvertThenImageMagick(benchmark::State &state)
{
    const std::string heifConvert = findProgram({"heif-convert"});
    const std::string convert = findProgram({"convert-im6.q16", "convert"});
    if (heifConvert.empty() || convert.empty() || !fs::exists(inputs().heic)) {
        state.SkipWithError("heif-convert or ImageMagick is not installed, or there is no HEIC");
        return;
    }
    const std::string between = (inputs().folder / "heif-convert.jpg").string();
    const std::string output = (inputs().folder / "heif-magick.bmp").string();
    for (auto _ : state) {
        if (run({heifConvert, inputs().heic.string(), between}).status != 0 ||
            run({convert, between, "-resize", "148x84", output}).status != 0)
            state.SkipWithError("heif-convert or convert failed");
    }
}
BENCHMARK(bmHeifConvertThenImageMagick)->Unit(benchmark::kMillisecond)->UseRealTime();

void bmPrepareMinuteOfM4a(benchmark::State &state)
{
    if (!fs::exists(inputs().memo)) {
        state.SkipWithError("ffmpeg is not installed: no M4A to read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(prepareSound(inputs().memo));
}
BENCHMARK(bmPrepareMinuteOfM4a)->Unit(benchmark::kMillisecond)->UseRealTime();

void bmFfmpegMinuteOfM4a(benchmark::State &state)
{
    const std::string ffmpeg = findProgram({"ffmpeg"});
    if (ffmpeg.empty() || !fs::exists(inputs().memo)) {
        state.SkipWithError("ffmpeg is not installed, or there is no M4A");
        return;
    }
    const std::string output = (inputs().folder / "ffmpeg.wav").string();
    for (auto _ : state) {
        const Finished done = run({ffmpeg, "-v", "error", "-y", "-i", inputs().memo.string(), "-ac",
                                   "1", "-ar", "22050", "-sample_fmt", "s16", output});
        if (done.status != 0)
            state.SkipWithError("ffmpeg failed");
    }
}
BENCHMARK(bmFfmpegMinuteOfM4a)->Unit(benchmark::kMillisecond)->UseRealTime();

// Twelve photos one after another in a process of their own, which tells its own peak resident
// memory (VmHWM) in a file: the peak the system reports for a child at its end would count this
// benchmark's own memory, which the child shares until it starts the program.
void twelvePhotosPeakMemory(benchmark::State &state, const std::vector<fs::path> &photos)
{
    if (photos.empty()) {
        state.SkipWithError("no photos to prepare");
        return;
    }
    const fs::path peakFile = inputs().folder / "peak.txt";
    std::vector<std::string> arguments{"/proc/self/exe", PreparePhotosFlag, peakFile.string()};
    for (const fs::path &photo : photos)
        arguments.push_back(photo.string());
    for (auto _ : state) {
        const Finished done = run(arguments);
        double peakKb = 0;
        if (done.status != 0 || !(std::ifstream(peakFile) >> peakKb))
            state.SkipWithError("preparing the photos failed");
        state.counters["peak_MB"] = peakKb / 1024.0;
    }
}

void bmTwelvePhotosPeakMemory(benchmark::State &state)
{
    twelvePhotosPeakMemory(state, inputs().photos);
}
BENCHMARK(bmTwelvePhotosPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void bmTwelveHeicPhotosPeakMemory(benchmark::State &state)
{
    twelvePhotosPeakMemory(state, inputs().heics);
}
BENCHMARK(bmTwelveHeicPhotosPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int preparePhotos(const char *peakFile, int count, char **files)
{
    try {
        for (int k = 0; k < count; ++k)
            benchmark::DoNotOptimize(preparePicture(files[k]));
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                std::ofstream(peakFile) << std::stod(line.substr(6)) << "\n";
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == PreparePhotosFlag)
        return argc > 2 ? preparePhotos(argv[2], argc - 3, argv + 3) : 1;
    inputs(); // made before any timing starts
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
