#!/usr/bin/python3
"""The report page in a real browser: Debian's headless Chromium opens a page that
swatchcraft-cli wrote of palette DLLs with hostile names, and checks that every file's section,
swatch sheet and screen picture is there (each picture decoded), that the names show as text
and no script of theirs runs, and that the summary table sorts by a click on its headings.

Through Selenium and chromedriver when they are installed, else `chromium --dump-dom` (which
cannot click: the sort is then checked only as far as the script turned the headings into
buttons). Exits 77 (skipped) with a note when no browser is installed.

Usage: report_in_browser.py SWATCHCRAFT_CLI DEMO_DLL
"""

import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

# Flags for a browser that reaches nothing and keeps nothing: no network service of its own, a
# fresh profile each run. The sandbox needs a user namespace root does not get here.
def browser_flags(profile):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--user-data-dir=" + profile, "--window-size=1280,2000"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


def find_browser():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def write_themes(folder, demo):
    """The demo DLL under hostile names, one of them fixed so that the page holds a pass and a
    fail, plus a file the walk must skip."""
    names = ["<script>document.title='pwned'<\\script>.dll",
             "<img src=x onerror=\"document.title='pwned'\">.dll",
             "quote\"apos'amp&.dll",
             "plain.dll"]
    with open(demo, "rb") as f:
        data = f.read()
    for name in names:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    with open(os.path.join(folder, "notes.txt"), "w") as f:
        f.write("not a palette DLL\n")
    return [os.path.join(folder, name) for name in names]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check_with_selenium(browser, page, names, slots):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By

    profile = tempfile.mkdtemp(prefix="swatchcraft-chromium-")
    try:
        options = webdriver.ChromeOptions()
        options.binary_location = browser
        for flag in browser_flags(profile):
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service(executable_path=shutil.which("chromedriver")), options=options)
        try:
            driver.set_page_load_timeout(60)
            driver.get("file://" + page)
            if driver.title != "Palette report":
                fail("the title is " + repr(driver.title) + ": a script of a file name ran")
            sections = driver.find_elements(By.CSS_SELECTOR, "section.file")
            if len(sections) != len(names):
                fail("%d sections for %d files" % (len(sections), len(names)))
            shown = sorted(s.find_element(By.TAG_NAME, "h2").text for s in sections)
            if shown != sorted(names):
                fail("the section names are %r, not the file names %r" % (shown, sorted(names)))
            for section in sections:
                sheets = section.find_elements(By.CSS_SELECTOR, "div.sheet")
                cells = section.find_elements(By.CSS_SELECTOR, "div.sheet > i")
                screens = section.find_elements(By.CSS_SELECTOR, "img.screen")
                if len(sheets) != slots or len(cells) != 256 * slots or len(screens) != slots:
                    fail("a section has %d sheets, %d cells, %d screens" % (len(sheets), len(cells), len(screens)))
                for img in screens:
                    if not driver.execute_script("return arguments[0].complete && arguments[0].naturalWidth", img):
                        fail("a screen picture was not decoded")
            if driver.find_elements(By.CSS_SELECTOR, "img[src='x']"):
                fail("a file name became an element")
            # Every cell shows its colour: the browser's computed colour is the one in its hover text.
            cell = driver.find_element(By.CSS_SELECTOR, "div.sheet > i")
            hex_text = cell.get_attribute("title").split()[1]
            rgb = driver.execute_script("return getComputedStyle(arguments[0]).backgroundColor", cell)
            want = "rgb(%d, %d, %d)" % tuple(int(hex_text[i:i + 2], 16) for i in (1, 3, 5))
            if rgb != want:
                fail("a cell titled %s shows %s" % (hex_text, rgb))

            # The sort: a click on "Failing pairs" orders the rows by it, a second click the other way.
            def column(index):
                rows = driver.find_elements(By.CSS_SELECTOR, "table.summary tbody tr")
                return [float(r.find_elements(By.TAG_NAME, "td")[index].get_attribute("data-num")) for r in rows]

            def names_in_table():
                return [a.text for a in driver.find_elements(By.CSS_SELECTOR, "table.summary tbody td:first-child a")]

            heads = driver.find_elements(By.CSS_SELECTOR, "table.summary thead th button")
            if [h.text for h in heads] != ["File", "Slots", "Failing pairs", "Lowest contrast", "Verdict"]:
                fail("the headings are %r" % [h.text for h in heads])
            heads[2].click()
            up = column(2)
            if up != sorted(up):
                fail("ascending sort gave %r" % up)
            heads[2].click()
            down = column(2)
            if down != sorted(down, reverse=True):
                fail("descending sort gave %r" % down)
            heads[0].click()
            if names_in_table() != sorted(names):
                fail("sorting by name gave %r" % names_in_table())
            if up == down:
                fail("the fixture should hold different contrasts")
            # The links of the table lead to the sections.
            link = driver.find_element(By.CSS_SELECTOR, "table.summary tbody a").get_attribute("href")
            if not driver.find_elements(By.ID, link.split("#")[1]):
                fail("a link leads nowhere")
            if driver.title != "Palette report":
                fail("a script of a file name ran")
        finally:
            driver.quit()
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def check_with_dump_dom(browser, page, names, slots):
    import html.parser

    profile = tempfile.mkdtemp(prefix="swatchcraft-chromium-")
    try:
        dom = subprocess.run([browser] + browser_flags(profile) + ["--dump-dom", "file://" + page],
                             capture_output=True, text=True, timeout=120).stdout
    finally:
        shutil.rmtree(profile, ignore_errors=True)

    class Walk(html.parser.HTMLParser):
        def __init__(self):
            super().__init__()
            self.sections, self.sheets, self.cells, self.screens, self.buttons = 0, 0, 0, 0, 0
            self.title, self.in_title, self.h2, self.in_h2, self.bad = "", False, [], False, False

        def handle_starttag(self, tag, attrs):
            a = dict(attrs)
            cls = a.get("class", "")
            self.sections += tag == "section" and cls == "file"
            self.sheets += tag == "div" and cls == "sheet"
            self.cells += tag == "i" and "title" in a and cls != "chip"
            self.screens += tag == "img" and cls == "screen"
            self.buttons += tag == "button"
            self.bad = self.bad or (tag == "img" and a.get("src") == "x")
            self.in_title = tag == "title"
            if tag == "h2":
                self.in_h2 = True
                self.h2.append("")

        def handle_endtag(self, tag):
            self.in_title = self.in_title and tag != "title"
            self.in_h2 = self.in_h2 and tag != "h2"

        def handle_data(self, data):
            if self.in_title:
                self.title += data
            if self.in_h2:
                self.h2[-1] += data

    walk = Walk()
    walk.feed(dom)
    if walk.title != "Palette report":
        fail("the title is %r: a script of a file name ran" % walk.title)
    if walk.sections != len(names) or walk.sheets != slots * len(names) or walk.screens != slots * len(names):
        fail("%d sections, %d sheets, %d screens" % (walk.sections, walk.sheets, walk.screens))
    if walk.cells != 256 * slots * len(names):
        fail("%d cells" % walk.cells)
    if sorted(walk.h2) != sorted(names) or walk.bad:
        fail("the names are not shown as text: %r" % walk.h2)
    if walk.buttons != 5:
        fail("the sort script did not run (%d heading buttons)" % walk.buttons)
    print("note: no chromedriver and Selenium: the sort was checked only as far as its buttons")


def main():
    cli, demo = sys.argv[1], sys.argv[2]
    browser = find_browser()
    if not browser:
        print("SKIPPED: no Chromium installed (Debian: chromium, chromium-driver, python3-selenium)")
        return SKIP
    work = tempfile.mkdtemp(prefix="swatchcraft-report-")
    try:
        themes = os.path.join(work, "themes")
        os.mkdir(themes)
        names = write_themes(themes, demo)
        # One of them made legible for every vision in slot 2 (the dark slots cannot carry the light
        # title gradient with their backgrounds kept), so the page holds fewer fails beside the others.
        fixed = subprocess.run([cli, "fix", names[-1], "--slot", "2"], capture_output=True)
        if fixed.returncode != 0:
            fail("fix: " + fixed.stderr.decode(errors="replace"))
        page = os.path.join(work, "report.html")
        run = subprocess.run([cli, "report", "-r", themes, "-o", page], capture_output=True, text=True)
        if run.returncode != 0:
            fail("report exited with %d: %s" % (run.returncode, run.stderr))
        if "skipped 1" not in run.stderr:
            fail("notes.txt was not skipped: " + run.stderr)
        slots = 4
        have_selenium = shutil.which("chromedriver") is not None
        try:
            import selenium  # noqa: F401
        except ImportError:
            have_selenium = False
        if have_selenium:
            check_with_selenium(browser, page, names, slots)
        else:
            check_with_dump_dom(browser, page, names, slots)
        print("ok: %d files, their sheets and screens in %s" % (len(names), os.path.basename(browser)))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
