package com.tesseldrop.game;

import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;

import com.tesseldrop.host.HostServices;
import com.tesseldrop.host.SimulatedAdverts;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * SDL's activity running the game (libmain.so). It installs the Android device services behind
 * the reference host's bridge, and hands the game its asset folder (the APK's assets, copied out
 * once per version, since the game reads files) and its data folder on the command line.
 */
public class GameActivity extends SDLActivity {
    private static final String TAG = "tessel-drop";

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // No advert network is linked in yet: videos are simulated and always earned.
        HostServices.install(new SimulatedAdverts(), new AndroidDevice(this));
        super.onCreate(savedInstanceState);
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected String[] getArguments() {
        File assets = new File(getFilesDir(), "assets-" + versionCode());
        if (!assets.isDirectory()) {
            try {
                copyAssets(getAssets(), "", assets);
            } catch (IOException e) {
                Log.e(TAG, "cannot copy the game's assets", e);
            }
        }
        File data = new File(getFilesDir(), "data");
        data.mkdirs();
        return new String[] {"--assets", assets.getPath(), "--data-dir", data.getPath()};
    }

    private long versionCode() {
        try {
            return getPackageManager().getPackageInfo(getPackageName(), 0).versionCode;
        } catch (Exception e) {
            return 0;
        }
    }

    // Copies into a folder beside the final one, then renames it, so a copy cut short is never used.
    private static void copyAssets(AssetManager manager, String path, File target) throws IOException {
        File partial = new File(target.getPath() + ".partial");
        copyTree(manager, path, partial);
        if (!partial.renameTo(target)) throw new IOException("cannot rename " + partial);
    }

    private static void copyTree(AssetManager manager, String path, File target) throws IOException {
        String[] children = manager.list(path);
        if (children == null || children.length == 0) {
            target.getParentFile().mkdirs();
            try (InputStream in = manager.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
            }
            return;
        }
        target.mkdirs();
        for (String child : children) copyTree(manager, path.isEmpty() ? child : path + "/" + child, new File(target, child));
    }
}
