@Critical 19

- bg=frost music=UNDERTOW sound=Wind: In January the sea froze. It did it overnight, in the middle of a wave. | 一月，海冻住了。一夜之间的事，一道浪才翻到一半。
- fade bg=kitchen music=STORM: By afternoon the wind was full of needles, and we couldn't see the end of the doorstep. | 到了下午，风里全是针，连门前台阶的尽头都看不见了。
posy: Well, at least nobody's out in it. Even the post wouldn't... What day is it? | 好在这种天没人出门。就算是邮差也不会……今天星期几？
odile surprise: Friday. | 星期五。
suyin pain 2: There's someone on the causeway. He's whistling. He's walking the wrong way. | 堤道上有人。他在吹口哨。他走错方向了。
- shake sound=Crash show=bram shout: Bram's pot hit the floor. He was out of the door in his apron. | 布拉姆的锅摔在了地上。他系着围裙就冲出了门。
odile shout: He will never find him alone. {0}, you have the youngest legs. Take the long rope! | 他一个人找不到的。{0}，你腿脚最快。带上长绳！
posy shout: The white one, with the hood! That cold'll go through anything else like a letterbox! | 穿那件白的，带兜帽的！别的衣服在这种天里，跟信箱口一样漏风！
- bg=hall: There was frost on the inside of the door. I reached for the pegs. | 门的内侧都结了霜。我把手伸向衣帽钩。
- outfit=3102
* right
  - door bg=frost sound=Wind: The cold came at me with its teeth out, and got a mouthful of fleece. | 严寒龇着牙扑上来，只咬到满嘴羊毛。
  -: In each pocket I found a hot potato. I have never loved anyone as I loved Posy then. | 两边口袋里各有一只烤土豆。我这辈子爱谁，都没有那一刻爱波茜爱得深。
* wrong
  - door bg=frost sound=Wind: The cold went straight through me and out the other side, taking things with it. | 严寒径直穿透了我，从另一边出去时，还顺走了些什么。
  -: Within a hundred yards my eyelashes had frozen together, and I was steering by Bram's swearing. | 不到一百步，我的睫毛就冻在了一起，只能循着布拉姆的骂声找方向。
bram shout rush: TAM! TAM! | 塔姆！塔姆！
- rush clear: The rope ran out. We looked at each other, and let it go, and went on. | 绳子到头了。我们对看一眼，丢下绳子，继续往前。
- glare: Everything was white. There was no up or down to it. Then, off to the left, there was one red dot. | 四下全是白的，分不出上下。然后，左边远远地出现了一个红点。
tam sweat2: Oh, hello. I've got a seed catalogue for you. I just thought I'd have a little sit down first. | 啊，你们好。我给你们带了本种子目录。我就是想先坐下歇一小会儿。
- shake sound=Creak vibrate=0.4: He was sitting on the sea. As Bram stepped towards him, it groaned, and a black line ran between them. | 他坐在海面上。布拉姆刚朝他迈出一步，冰就呻吟起来，一道黑线从两人之间蹿过。
bram pain rays: Too heavy. I'm too heavy. Not again. | 太重了。我太重了。不能再来一回了。
* bram+15 time=7: Lie flat. Bram, hold my ankles! | 趴下。布拉姆，抓住我的脚！
  -: I slid out like a tray and got both fists in the satchel strap. Two hands closed on my ankles like mooring rings. | 我像只托盘一样滑出去，两手死死攥住邮包带。两只大手扣住我的脚踝，牢得像系船的铁环。
  bram shout: Got you. GOT you. Both. | 抓住了。抓住了！两个都在。
*: Run across and grab him. | 直接跑过去拉他。
  - plunge sound=Crash vibrate=0.6: I got three steps. Then I was in to the armpits, shoving Tam ahead of me across the breaking ice. | 我只跑了三步，就陷到了胳肢窝，只能在碎冰里把塔姆拼命往前推。
  -: Bram fished us out by our collars, one in each hand. | 布拉姆一手一个，揪着领子把我们捞了上来。
- clear dark music=UNDERTOW: He put Tam over his shoulder, and we turned for home. There was no home. Our footprints had gone, and so had the lamp. | 他把塔姆扛上肩，我们转身往回走。可哪里还有回去的路？脚印没了，连灯光也看不见。
me: They can't signal. The only thing loud enough is the bell, and if they ring it in this cold... | 他们没法发信号。够响的只有那口钟，可这么冷的天一敲……
bram sad: It cracks. And it's all true. | 就会裂。那就全都应验了。
-: We stood there. It can't have been more than five seconds. | 我们站在那儿。前后绝不超过五秒钟。
- sound=Bell music=GLIMMER clear: [b]Dong.[/b] | [b]当——[/b]
- sound=Bell: It rang and rang, and we walked up the sound like a handrail. Near the end, the note broke. It went on ringing anyway. | 钟一声接一声地响，我们扶着那声音往前走，像扶着栏杆。快到时，钟声破了。可它还在响。
- door bg=hall: The hall was full of feathers. Odile stood under her own order with the bell rope in her bare hands. | 门厅里满是鸭绒。奥黛尔就站在她亲笔写的禁令底下，光着手攥着钟绳。
-: The crack was shaped like a lightning bolt, with a fork at the top. | 那道裂纹像一道闪电，顶上分了个叉。
teo sad: She didn't even stop to undo my knots. She used the bread knife. | 她连我打的结都没解，直接上了面包刀。
odile closed: So that is how it happens. I had wondered what could possibly make me do it. | 原来是这么裂的。我先前一直在想，究竟什么事能让我去敲它。
odile smile reward=9110: It turns out to have been no trouble at all. | 原来一点都不难。
