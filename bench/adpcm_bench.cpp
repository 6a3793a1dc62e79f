// Times the ADPCM conversions of a 10-minute 16-bit 8 kHz wave file through _Convert
// against sox writing its own 4-bit ADPCM ("-t vox") from the same file. Each conversion
// runs as a process of its own, so both sides pay for start-up alike; the medians of
// several rounds are reported. Run by hand: adpcm_bench [rounds]
//
// `adpcm_bench convert SOURCE TARGET FORMAT` is the process that converts one file.
#include "sndwarp.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 8000;
constexpr std::uint32_t kSeconds = 600;

void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>(value >> (8 * i)));
}

// Speech-like material: tones that wander in pitch and loudness, with noise and pauses.
void WriteWave(const std::string& name)
{
    const std::uint32_t samples = kRate * kSeconds;
    std::ofstream out(name, std::ios::binary);
    out.write("RIFF", 4);
    Put(out, 36 + 2 * samples, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, kRate, 4);
    Put(out, 2 * kRate, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, 2 * samples, 4);
    std::uint32_t noise = 1;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = i;
        const double syllable = std::max(0.0, std::sin(t / 700.0));
        noise = noise * 1664525u + 1013904223u;
        const double v = syllable * (9000 * std::sin(t * (0.15 + 0.05 * std::sin(t / 5000.0))) +
                                     4000 * std::sin(t * 0.9)) +
                         1500 * (static_cast<double>(noise >> 16) / 32768.0 - 1.0);
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0))), 2);
    }
}

// Runs a program to its end; returns its wall time in milliseconds, or -1 when it fails.
double TimeProcess(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "convert") {
        const auto format = static_cast<std::int16_t>(std::atoi(argv[4]));
        return _Convert(argv[2], sndwarp::FormatWave16, 8, argv[3], format, 8) == sndwarp::ResultOk ? 0 : 1;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "adpcm_bench";
    std::filesystem::create_directories(dir);
    const std::string wave = (dir / "talk.wav").string();
    WriteWave(wave);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();

    struct Job {
        const char* label;
        std::vector<std::string> args;
        std::vector<double> times;
    };
    std::vector<Job> jobs = {
        {"Sndwarp OKI 32K", {self, "convert", wave, (dir / "talk.O32").string(), "7"}, {}},
        {"Sndwarp Rhetorex 24K", {self, "convert", wave, (dir / "talk.R24").string(), "1"}, {}},
        {"sox -t vox", {"sox", wave, "-t", "vox", (dir / "talk.vox").string()}, {}},
    };
    for (int round = 0; round < rounds; ++round)
        for (Job& job : jobs) {
            const double ms = TimeProcess(job.args);
            if (ms < 0) {
                std::fprintf(stderr, "%s failed\n", job.label);
                return 1;
            }
            job.times.push_back(ms);
        }

    std::printf("%u s of 16-bit %u Hz mono, median of %d rounds, whole process:\n", kSeconds, kRate, rounds);
    const double sox = Median(jobs.back().times);
    for (const Job& job : jobs) {
        const double ms = Median(job.times);
        std::printf("  %-22s %8.1f ms  (%.2f of sox)\n", job.label, ms, ms / sox);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
