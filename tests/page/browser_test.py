"""The reading page in a real browser: headless Chromium opens the page of
a text, finds one element per word, hovers one and sees its readings, opens
one with the keyboard and one with a tap, and keeps a screenshot.

    browser_test.py PROGRAM LEXICON TEXT OUTPUT_FOLDER

Exits with 77 (skipped) where Chromium, its driver or Selenium is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIPPED)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    skip("Selenium for Python is missing (Debian: python3-selenium)")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402


def find_browser():
    browser = next((shutil.which(name) for name in ("chromium", "chromium-browser") if shutil.which(name)), None)
    driver = shutil.which("chromedriver")
    if browser is None or driver is None:
        skip("Chromium or its driver is missing (Debian: chromium chromium-driver)")
    return browser, driver


def start_browser(browser, driver, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for argument in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--window-size=1000,800",
                     "--user-data-dir=" + profile):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root inside its sandbox
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(executable_path=driver), options=options)


def main():
    program, lexicon, text, output = sys.argv[1:5]
    browser, driver = find_browser()
    page = subprocess.run([program, "-l", lexicon, "-f", "html", text], stdout=subprocess.PIPE, check=True).stdout
    path = os.path.join(output, "reading_page.html")
    with open(path, "wb") as f:
        f.write(page)
    with open(text, "rb") as f:
        words = page_check.running_text_words(f.read())

    profile = tempfile.mkdtemp(prefix="dralvex-chromium-")
    driver_session = start_browser(browser, driver, profile)
    try:
        driver_session.get("file://" + os.path.abspath(path))
        elements = driver_session.find_elements(By.CSS_SELECTOR, ".text .w")
        assert len(elements) == len(words), "%d word elements for %d words" % (len(elements), len(words))

        first_known = next(e for e in elements if "unknown" not in e.get_attribute("class").split())
        tip = first_known.find_element(By.CLASS_NAME, "tip")
        assert not tip.is_displayed(), "readings shown before the word is pointed at"
        ActionChains(driver_session).move_to_element(first_known).perform()
        assert tip.is_displayed(), "hovering a word does not show its readings"
        segments = tip.find_element(By.CLASS_NAME, "segments").text
        assert segments, "the readings shown are empty"
        driver_session.save_screenshot(os.path.join(output, "reading_page.png"))

        # The keyboard: Tab reaches the first word, focus shows its
        # readings, and Escape leaves it.
        ActionChains(driver_session).move_to_element(driver_session.find_element(By.TAG_NAME, "h1")).perform()
        ActionChains(driver_session).send_keys(Keys.TAB).perform()
        focused = driver_session.switch_to.active_element
        assert focused == elements[0], "Tab does not reach the first word"
        assert focused.find_element(By.CLASS_NAME, "tip").is_displayed(), "a focused word hides its readings"
        ActionChains(driver_session).send_keys(Keys.ESCAPE).perform()
        assert driver_session.switch_to.active_element != elements[0], "Escape keeps the word focused"

        # A tap keeps an unknown word's suggestions open: the script runs
        # under the page's content security policy.
        unknown = next(e for e in elements if "unknown" in e.get_attribute("class").split())
        unknown.click()
        assert "open" in unknown.get_attribute("class").split(), "a tap does not open a word"
        assert unknown.find_element(By.CLASS_NAME, "tip").text.startswith("not found")

        errors = [entry for entry in driver_session.get_log("browser") if entry["level"] == "SEVERE"]
        assert not errors, "the browser reported: %s" % errors
    finally:
        driver_session.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("%d words, readings on hover, focus and tap; screenshot %s" %
          (len(elements), os.path.join(output, "reading_page.png")))


if __name__ == "__main__":
    main()
