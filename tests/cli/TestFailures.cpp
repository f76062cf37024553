// Everything that can go wrong: one clear line, status 1, and nothing written or lost.
#include <sys/resource.h>
#include <csignal>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "tests/cli/CliRun.h"
#include "tests/cli/SampleDrawing.h"

namespace {

struct Case {
    const char* name;
    QStringList arguments;
    const char* err;  // what the line says
};

class Failure : public CliTest, public testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        const std::string sample = SampleDrawing();
        Write("in.dxf", sample);
        Write("old.dxf", "what was there before");
        Write("empty.dxf", "");
        Write("truncated.dxf", sample.substr(0, sample.find("ENTITIES") - 2));
        Write("damaged.dxf", Replaced(sample, "\n2.50\n", "\n"));
        Write("foreign.dxf", "\x89PNG\r\n\x1a\n" + std::string(500, '\0'));
        Write("drawing.dwg", "AC1032" + std::string(500, '\0'));
        Write("twice.txt", "deutsch\nDeutsch\n");
        Write("noise.sqlite", std::string(5000, 'n'));
        MakeDictionary("Português,English,Deutsch\nMotor,Motor,Antrieb\n");
        Write("noterms.sqlite", Read("d.sqlite"));
        Write("nocolumn.sqlite", Read("d.sqlite"));
        Change("foreign.sqlite", "create table ORDERS (ID integer)");
        Change("noterms.sqlite", "drop table BDTRANSLATOR");
        Change("nocolumn.sqlite", "alter table BDTRANSLATOR drop column LANGUAGE3");
    }
};

TEST_P(Failure, IsOneLineAndTouchesNothing) {
    const QStringList before = Files();
    const CliResult result = Run(GetParam().arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(IsOneErrorLine(result.err)) << result.err;
    EXPECT_NE(result.err.find(GetParam().err), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Read("in.dxf"), SampleDrawing());
    EXPECT_EQ(Read("old.dxf"), "what was there before");
}

QStringList Translating(const QString& drawing, const QString& output,
                        const QString& database = "sqlite:d.sqlite") {
    return {"translate", drawing, "--to", "Deutsch", "-o", output, "--database", database};
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Failure,
    testing::Values(
        Case{"NoSuchDrawing", {"info", "none.dxf"}, "none.dxf"},
        Case{"DrawingIsAFolder", {"info", "."}, "."},
        Case{"Empty", Translating("empty.dxf", "old.dxf"), "empty.dxf"},
        Case{"Truncated", Translating("truncated.dxf", "old.dxf"), "truncated.dxf"},
        Case{"Damaged", Translating("damaged.dxf", "old.dxf"), "not safely edited"},
        Case{"Foreign", Translating("foreign.dxf", "old.dxf"), "foreign.dxf"},
        Case{"Dwg", Translating("drawing.dwg", "old.dxf"), "DWG"},
        Case{"MissingFolder", Translating("in.dxf", "none/out.dxf"), "none"},
        Case{"TargetIsAFolder", Translating("in.dxf", "/"), "/"},
        Case{"TargetCannotBeWritten", Translating("in.dxf", "/sys/out.dxf"), "/sys/out.dxf"},
        Case{"CsvCannotBeWritten",
             Translating("in.dxf", "old.dxf") + QStringList{"--csv", "/sys/x"}, "/sys/x"},
        Case{"UnknownTarget",
             {"translate", "in.dxf", "--to", "Klingon", "--database", "sqlite:d.sqlite"},
             "1 Português, 2 English, 3 Deutsch"},
        Case{"SourceIsTarget",
             {"lines", "in.dxf", "--to", "1", "--database", "sqlite:d.sqlite"},
             "both Português"},
        Case{"ProjectToAnUnknownLanguage",
             {"project", "in.dxf", "--language", "Klingon", "-o", "old.dxf"},
             "Klingon"},
        Case{"ImportOfNoFile",
             {"db", "import", "none.csv", "--database", "sqlite:d.sqlite"},
             "none.csv"},
        Case{"NoDatabase", Translating("in.dxf", "old.dxf", "sqlite:none.sqlite"), "none.sqlite"},
        Case{"InitWithALanguageTwice",
             {"db", "init", "--languages", "twice.txt", "--database", "sqlite:new.sqlite"},
             "there is a language deutsch already"},
        Case{"DatabaseInNoFolder", {"db", "init", "--database", "sqlite:none/d.sqlite"}, "none"},
        Case{"DatabaseIsNoise", Translating("in.dxf", "old.dxf", "sqlite:noise.sqlite"),
             "noise.sqlite"},
        Case{"DatabaseOfAnotherProgram", Translating("in.dxf", "old.dxf", "sqlite:foreign.sqlite"),
             "foreign.sqlite"},
        Case{"InitOfAForeignDatabase",
             {"db", "init", "--database", "sqlite:foreign.sqlite"},
             "foreign.sqlite"},
        Case{"DatabaseWithoutTerms", Translating("in.dxf", "old.dxf", "sqlite:noterms.sqlite"),
             "no such table: BDTRANSLATOR"},
        Case{"DatabaseWithoutAColumn", Translating("in.dxf", "old.dxf", "sqlite:nocolumn.sqlite"),
             "no such column: LANGUAGE3"},
        Case{"ImportOfNoExchangeFile",
             {"import", "in.dxf", "none.csv", "--to", "3", "-o", "old.dxf", "--database",
              "sqlite:d.sqlite"},
             "none.csv"},
        Case{"ExportIntoNoFolder",
             {"export", "in.dxf", "none/x.csv", "--to", "3", "--database", "sqlite:d.sqlite"},
             "none/x.csv"},
        Case{"NoServer",
             {"db", "languages", "--database", "postgresql://a:secret@127.0.0.1:1/c"},
             "postgresql://a@127.0.0.1:1/c: "},
        Case{"LispError", {"run", "in.dxf", "--lisp", "(+ 1 \"a\")"}, "expression failed"},
        Case{"EndlessRecursion",
             {"run", "in.dxf", "--lisp", "(progn (defun f (x) (+ 1 (f x))) (f 1))"},
             "expression failed"}),
    [](const auto& info) { return info.param.name; });

class Hardship : public CliTest {
  protected:
    // Some megabytes, so that a save takes a while.
    std::string BigDrawing() {
        std::string texts;
        for (int i = 0; i < 200000; ++i) {
            texts += "0 TEXT\n5 " + QString::number(0x1000 + i, 16).toStdString() +
                     "\n8 P1\n40 2.5\n1 Motor\n";
        }
        return Replaced(SampleDrawing(), Groups("0 INSERT\n5 37"),
                        Groups(texts + "0 INSERT\n5 37"));
    }

    // A disk with no room for a file of more bytes than that.
    void RunWithRoom(rlim_t bytes, const QStringList& arguments) {
        QProcess process;
        process.setChildProcessModifier([bytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        Start(process, arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 1) << arguments.join(' ').toStdString();
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_TRUE(IsOneErrorLine(err)) << err;
    }
};

TEST_F(Hardship, AFullDiskLeavesTheOldFiles) {
    Write("big.dxf", BigDrawing());
    MakeDictionary("Português,English,Deutsch\nMotor,Motor,Antrieb\n");
    Write("out.dxf", "what was there before");
    Write("old.csv", "what was there before");
    const QStringList before = Files(), database{"--database", "sqlite:d.sqlite"};
    const QStringList translated{"--to", "3", "-o", "out.dxf", "--csv", "old.csv"};
    RunWithRoom(1 << 20, {"copy", "big.dxf", "out.dxf"});
    RunWithRoom(1 << 20, database + QStringList{"translate", "big.dxf"} + translated);
    RunWithRoom(40, database + QStringList{"translate", "big.dxf"} + translated);
    RunWithRoom(40, database + QStringList{"export", "big.dxf", "old.csv", "--to", "3"});
    RunWithRoom(10, database + QStringList{"db", "terms", "--to-csv", "old.csv"});
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Read("out.dxf"), "what was there before");
    EXPECT_EQ(Read("old.csv"), "what was there before");
}

TEST_F(Hardship, AResultThatCannotBeWrittenLeavesEverythingAsItWas) {
    Write("in.dxf", SampleDrawing());
    Write("lines.csv", "Motor;Antrieb\r\n");
    Write("more.csv", "Português\nBomba\n");
    MakeDictionary("Português,English,Deutsch\nMotor,Motor,Antrieb\n");
    const QStringList database{"--database", "sqlite:d.sqlite"}, to{"--to", "3", "-o", "o.dxf"};
    const QStringList record{"translate", "in.dxf", "--to", "2", "--record", "-o", "recorded.dxf"};
    ASSERT_EQ(Run(database + record).status, 0);
    const QStringList before = Files();
    const QList<QStringList> cases{
        {"texts", "in.dxf"},
        QStringList{"translate", "in.dxf", "--csv", "o.csv"} + to,
        QStringList{"translate", "in.dxf", "--csv", "-"} + to,
        QStringList{"import", "in.dxf", "lines.csv"} + to,
        QStringList{"switch", "recorded.dxf"} + to,
        {"export", "in.dxf", "o.csv", "--to", "3"},
        {"project", "in.dxf", "--language", "3", "-o", "o.dxf"},
        {"db", "import", "more.csv"},
        {"db", "add-language", "Français"},
    };
    for (const QStringList& arguments : cases) {
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        Start(process, database + arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 1) << arguments.join(' ').toStdString();
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_TRUE(IsOneErrorLine(err)) << err;
    }
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Run(database + QStringList{"db", "terms"}).out, "1  Motor  Motor  Antrieb\n");
}

TEST_F(Hardship, AProgramKilledDuringASaveLeavesTheOldFileOrTheNewOne) {
    const std::string old = "what was there before", big = BigDrawing();
    Write("big.dxf", big);
    int replaced = 0;
    qsizetype left = 0;
    for (int milliseconds = 1; milliseconds < 200; milliseconds += 12) {
        Write("out.dxf", old);
        QProcess process;
        Start(process, {"copy", "big.dxf", "out.dxf"});
        if (!process.waitForFinished(milliseconds)) process.kill();
        process.waitForFinished();
        const std::string now = Read("out.dxf");
        ASSERT_TRUE(now == old || now == big) << now.size();
        left += Files().size() - 2;
        replaced += now == big;
    }
    EXPECT_LT(replaced, 17) << "no run was killed before its end";
    EXPECT_LE(left, 1) << "temporary files, which may only stay in the moment of the rename";
}

TEST_F(Hardship, AFailedQueryStandsInTheLog) {
    Write("in.dxf", SampleDrawing());
    MakeDictionary("Português,English,Deutsch\nMotor,Motor,Antrieb\n");
    EXPECT_FALSE(QFile::exists(folder.filePath("kelvara/kelvara.log"))) << "nothing to say";
    Change("d.sqlite", "alter table BDTRANSLATOR drop column LANGUAGE3");
    EXPECT_EQ(Run(Translating("in.dxf", "out.dxf")).status, 1);
    EXPECT_NE(Read("kelvara/kelvara.log").find("no such column"), std::string::npos);
}

TEST_F(Hardship, ALockedDictionaryIsAMessage) {
    MakeDictionary("Português,English,Deutsch\nMotor,Motor,Antrieb\n");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(QString::fromStdString(Path("d.sqlite")));
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("begin exclusive"));
        const CliResult result = Run({"db", "languages", "--database", "sqlite:d.sqlite"});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(IsOneErrorLine(result.err)) << result.err;
        EXPECT_NE(result.err.find("locked"), std::string::npos) << result.err;
    }
    QSqlDatabase::removeDatabase("other");
}

TEST_F(Hardship, AnEndlessLoopCanBeInterrupted) {
    Write("in.dxf", SampleDrawing());
    QProcess process;
    Start(process, {"run", "in.dxf", "--lisp", "(progn (princ \"go\") (while t nil))"});
    ASSERT_TRUE(process.waitForReadyRead());
    ASSERT_EQ(process.readAllStandardOutput(), "go");
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(IsOneErrorLine(process.readAllStandardError().toStdString()));
}

// Deeper than any stack: whether the list is printed or refused, the program ends by itself.
TEST_F(Hardship, AListNestedAMillionDeepIsNoCrash) {
    Write("in.dxf", SampleDrawing());
    const CliResult result =
        Run({"run", "in.dxf", "--lisp",
             "(progn (setq x nil) (repeat 1000000 (setq x (cons x nil))) (princ (equal x x)))"});
    EXPECT_TRUE(result.status == 0 || (result.status == 1 && IsOneErrorLine(result.err)))
        << result.status << ' ' << result.err;
    EXPECT_TRUE(result.out == "T" || result.status == 1) << result.out;
}

}  // namespace
